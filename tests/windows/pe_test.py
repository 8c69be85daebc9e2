#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tavix.exe as a Windows loader and Explorer read it: a 32-bit GUI program that needs no DLL
Windows lacks, with its manifest, version record and icon group.

usage: pe_test.py TAVIX_EXE MANIFEST VERSION PRODUCT WINE_PREFIX

MANIFEST is the manifest the build wrote; VERSION (1.0.0.0) and PRODUCT ("Ormek") come from the
build too. Every value is printed as it is read, so the log shows the whole record.
"""

import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

IMAGE_FILE_MACHINE_I386 = 0x14C
PE32_MAGIC = 0x10B
SUBSYSTEM_WINDOWS_GUI = 2
VOS_WINDOWS32 = 0x4
VFT_APP = 0x1
RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24
ICON_SIZES = (16, 24, 32, 48, 256)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SUPPORTED_OS = {  # Vista, 7, 8, 8.1, 10
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}

problems = []


def expect(what, got, want):
    print("%s: %s" % (what, got))
    if got != want:
        problems.append("%s is %r, expected %r" % (what, got, want))


def resources(pe, type_id):
    """{name or id: [data of each language's entry]} of one resource type."""
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []:
        if kind.id != type_id:
            continue
        for entry in kind.directory.entries:
            key = str(entry.name) if entry.name is not None else entry.id
            found[key] = [pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
                          for lang in entry.directory.entries]
    return found


def check_file(pe):
    expect("machine", hex(pe.FILE_HEADER.Machine), hex(IMAGE_FILE_MACHINE_I386))
    expect("optional header magic (PE32, not PE32+)", hex(pe.OPTIONAL_HEADER.Magic), hex(PE32_MAGIC))
    expect("subsystem", pe.OPTIONAL_HEADER.Subsystem, SUBSYSTEM_WINDOWS_GUI)


def check_imports(pe, system32):
    """Only Windows' own DLLs: each one is in Wine's system32, which holds Windows' set, or is one
    of Windows' API sets (api-ms-win-*, which the loader maps onto its own DLLs and which are no
    files), and none is a runtime of the compiler or of Qt that would have to travel with it."""
    names = sorted({entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT})
    print("imports: " + ", ".join(names))
    shipped = {name.lower() for name in os.listdir(system32)}
    for name in names:
        if name.startswith(("lib", "qt")) or (name not in shipped and not name.startswith("api-ms-win-")):
            problems.append("imports %s, which Windows does not ship" % name)
    # UI Automation's functions differ between Windows versions (UiaRaiseNotificationEvent came with
    # Windows 10 1709; Wine 8 lacks it), and a program that imports one its DLL lacks does not
    # start on Windows: Qt and the program look each one up at run time.
    expect("imports uiautomationcore.dll", "uiautomationcore.dll" in names, False)


def check_version(pe, version, product):
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = tuple(int(n) for n in version.split("."))
    as_pair = lambda ms, ls: (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    expect("file version", as_pair(fixed.FileVersionMS, fixed.FileVersionLS), numbers)
    expect("product version", as_pair(fixed.ProductVersionMS, fixed.ProductVersionLS), numbers)
    expect("file flags", fixed.FileFlags & fixed.FileFlagsMask, 0)
    expect("file OS", hex(fixed.FileOS), hex(VOS_WINDOWS32))
    expect("file type", fixed.FileType, VFT_APP)
    tables, translations = {}, []
    for info in pe.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            tables[table.LangID.decode().upper()] = {k.decode(): v.decode() for k, v in table.entries.items()}
        for var in getattr(info, "Var", []):
            raw = var.entry.get(b"Translation")  # pefile writes it "0xLLLL 0xCCCC"
            if raw:
                translations.append(tuple(int(x, 16) for x in raw.split()))
    expect("string tables", sorted(tables), ["040904E4"])
    strings = tables.get("040904E4", {})
    for key, want in (("FileDescription", product), ("ProductName", product),
                      ("FileVersion", version), ("ProductVersion", version)):
        expect("string " + key, strings.get(key), want)
    expect("translation (language, code page)", translations, [(0x409, 0x4E4)])


def check_manifest(pe, manifest_path, version):
    embedded = resources(pe, RT_MANIFEST)
    expect("manifest resources", sorted(embedded), [1])
    data = embedded.get(1, [b""])[0]
    with open(manifest_path, "rb") as source:
        if data != source.read():
            problems.append("the embedded manifest is not the build's tavix.manifest")
    root = ElementTree.fromstring(data)
    expect("manifest version", root.find(ASM_V1 + "assemblyIdentity").get("version"), version)
    settings = root.find("%sapplication/%swindowsSettings" % (ASM_V3, ASM_V3))
    expect("dpiAware", settings.find("{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware").text, "true/pm")
    expect("dpiAwareness",
           settings.find("{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness").text, "PerMonitorV2")
    controls = [a for a in root.iter(ASM_V1 + "assemblyIdentity")
                if a.get("name") == "Microsoft.Windows.Common-Controls"]
    expect("Common-Controls version", [a.get("version") for a in controls], ["6.0.0.0"])
    level = root.find(".//%srequestedExecutionLevel" % ASM_V3)
    expect("execution level", (level.get("level"), level.get("uiAccess")), ("asInvoker", "false"))
    systems = {os_.get("Id") for os_ in root.iter(COMPATIBILITY + "supportedOS")}
    expect("supported systems", systems == SUPPORTED_OS, True)


def check_icons(pe):
    groups = resources(pe, RT_GROUP_ICON)
    expect("icon groups", sorted(groups), ["MAINICON"])
    group = groups.get("MAINICON", [b"\0" * 6])[0]
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    expect("icon group kind and count", (kind, count), (1, len(ICON_SIZES)))
    images = resources(pe, RT_ICON)
    for i in range(count):
        width, height, _, _, _, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        want = ICON_SIZES[i] if i < len(ICON_SIZES) else None
        data = images.get(icon_id, [b""])[0]
        expect("icon %d size and depth" % (i + 1), (width or 256, height or 256, bits), (want, want, 32))
        expect("icon %d data size" % (i + 1), len(data), size)
        if want == 256:
            png_size = struct.unpack_from(">II", data, 16) if data[:8] == PNG_SIGNATURE else None
            expect("icon 256 as PNG (width, height)", png_size, (256, 256))
        else:
            header = struct.unpack_from("<IiiHH", data, 0) if len(data) >= 16 else None
            # A DIB: its height counts the colour image and the mask, so twice the icon's.
            expect("icon %d as a 32-bit DIB (header, width, height, planes, bits)" % (i + 1), header,
                   (40, want, 2 * want, 1, 32))


def main():
    exe, manifest, version, product, prefix = sys.argv[1:6]
    pe = pefile.PE(exe)
    check_file(pe)
    check_imports(pe, os.path.join(prefix, "drive_c", "windows", "system32"))
    check_version(pe, version, product)
    check_manifest(pe, manifest, version)
    check_icons(pe)
    for problem in problems:
        print("FAIL: " + problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
