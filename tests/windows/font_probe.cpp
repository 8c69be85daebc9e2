// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as eight hex digits, the version (the 'head' table's 16.16 fontRevision) of the font that
// Windows gives a program asking for the family named on the command line: which "Tahoma" a
// machine has.
#include <windows.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    HDC dc = CreateCompatibleDC(NULL);
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, argv[1]);
    SelectObject(dc, font);
    unsigned char revision[4];
    const DWORD head = 'h' | 'e' << 8 | 'a' << 16 | DWORD{'d'} << 24;
    if (GetFontData(dc, head, 4, revision, sizeof revision) != sizeof revision)
        return 1;
    std::printf("%02x%02x%02x%02x\n", revision[0], revision[1], revision[2], revision[3]);
    return 0;
}
