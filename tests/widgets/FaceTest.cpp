// Which face a font gets among the installed families, as Qt's font
// database names them: a family that several foundries make is named once
// for each, "Name [foundry]".
#include <gtest/gtest.h>

#include "TFont.hpp"

namespace {

struct FaceCase {
  const char* why;
  const char* name;
  QStringList installed;
  const char* chosen;  // "" is none: Qt's default face
};

const FaceCase kCases[] = {
    {"the face itself",
     "MS Sans Serif",
     {"DejaVu Sans Condensed", "MS Sans Serif"},
     "MS Sans Serif"},
    {"the nearest substitute",
     "MS Sans Serif",
     {"Liberation Sans", "DejaVu Sans Condensed"},
     "DejaVu Sans Condensed"},
    {"a further substitute", "MS Sans Serif", {"C059", "Liberation Sans"}, "Liberation Sans"},
    {"a substitute that several foundries make",
     "MS Sans Serif",
     {"C059 [UKWN]", "C059 [urw]", "Nimbus Sans [UKWN]", "Nimbus Sans [URW ]", "Nimbus Sans [urw]"},
     "Nimbus Sans"},
    {"a face that several foundries make",
     "URW Gothic",
     {"DejaVu Sans Condensed", "URW Gothic [UKWN]", "URW Gothic [urw]"},
     "URW Gothic"},
    {"a face of another case", "Liberation Serif", {"liberation serif"}, "Liberation Serif"},
    {"a longer family of the same start is another face",
     "MS Sans Serif",
     {"Nimbus Sans Narrow [urw]", "FreeSans"},
     "FreeSans"},
    {"nothing of the face or its substitutes", "MS Sans Serif", {"C059 [urw]", "P052"}, ""},
    {"nothing installed", "MS Sans Serif", {}, ""},
};

TEST(TFont, FaceAmongTheInstalledFamilies) {
  for (const FaceCase& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(TFont::FaceAmong(c.name, c.installed).toStdString(), c.chosen);
  }
}

}  // namespace
