#include "platform/rules/application_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* path;
    const char* title;
};

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, IsTheNameCutAtItsFirstStopWithTheRestInLowerCase) {
    EXPECT_EQ(applicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitle,
    testing::Values(TitleCase{"/usr/bin/tamrel", "tamrel"}, TitleCase{"/opt/CALC.EXE", "Calc"},
                    TitleCase{"Tamrel.Bin.old", "Tamrel"}, TitleCase{"/opt/tAMREL", "tamrel"},
                    TitleCase{"/opt/my.app/TAMREL", "Tamrel"}, TitleCase{"./Q", "Q"},
                    TitleCase{"/opt/.hidden", ""}, TitleCase{"/usr/bin/", ""}, TitleCase{"", ""}));

} // namespace
