// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules write through their faces reaches the window's labels and buttons.
#include "ui/shown_text.h"

#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/label.h"

#include <gtest/gtest.h>

namespace {

using Brelun::ShownText;
using Brelun::TextFace;

TEST(ShownText, ShowsWhatTheRulesWriteOnALabel)
{
    TForm owner;
    // The label is parented to the unshown form, so its visible property, not on-screen
    // visibility, is what the face's setting is checked against.
    auto *label = new TLabel(&owner);
    label->setParentControl(&owner);
    ShownText shown(label);
    // Every write goes through the TextFace reference, the same interface the rules write through.
    TextFace &face = shown;
    face.setFaceText("-2147483648");
    face.setFaceColor(0xFFFD1717);
    face.setFaceVisible(false);
    EXPECT_EQ(label->text(), QStringLiteral("-2147483648"));
    EXPECT_EQ(label->textSettings().fontColor, 0xFFFD1717);
    EXPECT_FALSE(label->isVisibleProperty());
    face.setFaceVisible(true);
    EXPECT_TRUE(label->isVisibleProperty());
}

TEST(ShownText, ShowsAndHidesAButtonAndSetsItsCaption)
{
    TForm owner;
    auto *button = new TButton(&owner);
    // The form is shown first: a widget of an unshown parent reports not visible whatever the face
    // sets, so isVisible would prove nothing.
    owner.show();
    ShownText shown(button);
    TextFace &face = shown;
    face.setFaceText("Show");
    face.setFaceVisible(false);
    EXPECT_EQ(button->text(), QStringLiteral("Show"));
    EXPECT_FALSE(button->isVisible());
    face.setFaceVisible(true);
    EXPECT_TRUE(button->isVisible());
    // A button's colour lands in its palette's ButtonText role, compared with alpha included.
    face.setFaceColor(0xFFFD1717);
    EXPECT_EQ(button->palette().color(QPalette::ButtonText).rgba(), 0xFFFD1717);
}

// A screen reader tells a match from what the rules decided, kept where they paint it.
TEST(ShownText, KeepsWhetherTheRulesLastPaintedAMatch)
{
    TForm owner;
    ShownText shown(new TLabel(&owner));
    EXPECT_FALSE(shown.matched());
    // matched() follows the last colour written: the highlight colour sets it, the normal text
    // colour clears it, and a new text leaves it as it was.
    shown.setFaceColor(Brelun::HighlightColor);
    EXPECT_TRUE(shown.matched());
    shown.setFaceText("7");
    EXPECT_TRUE(shown.matched()) << "a new text keeps the colour";
    shown.setFaceColor(Brelun::NormalTextColor);
    EXPECT_FALSE(shown.matched());
}

} // namespace
