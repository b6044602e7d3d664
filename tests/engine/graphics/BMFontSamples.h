#pragma once
// A small hand-written bitmap font description shared by the parser and label tests.
namespace tumbleroo::test {

// Line height 20, base 16, one 64 × 64 page "test_font.png"; glyphs 'A', 'B', ' ' and 'é';
// the pair "AB" is kerned by -2.
inline constexpr const char* kSampleFnt =
    "info face=\"Test Font\" size=16 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
    "padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"test_font.png\"\n"
    "chars count=4\n"
    "char id=65   x=0     y=0     width=10    height=12    xoffset=1     yoffset=4     xadvance=11    page=0 "
    " chnl=15\n"
    "char id=66   x=10    y=0     width=9     height=12    xoffset=0     yoffset=4     xadvance=10    page=0 "
    " chnl=15\n"
    "char id=32   x=0     y=0     width=0     height=0     xoffset=0     yoffset=0     xadvance=5     page=0 "
    " chnl=15\n"
    "char id=233  x=20    y=16    width=8     height=14    xoffset=1     yoffset=2     xadvance=9     page=0 "
    " chnl=15\n"
    "kernings count=1\n"
    "kerning first=65  second=66  amount=-2\n";

}  // namespace tumbleroo::test
