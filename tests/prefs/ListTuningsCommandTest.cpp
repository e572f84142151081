/*
 * Runs the tuning listing command in-process on a library filled by the fixture, and compares its
 * exit status and its captured output. Both streams collect across runs within one test, so a
 * check after two runs covers them both.
 */
#include "TuningLibraryFixture.h"
#include "cli/KTCommandLine.h"

#include <iostream>
#include <sstream>

namespace {

class ListTuningsCommandTest : public TuningLibraryFixture {
protected:
    // Runs the mode with standard output and error captured.
    int run(const std::vector<std::string>& arguments) {
        // rdbuf hands back the buffer it replaces, which is put back below so that later test
        // output reaches the terminal.
        std::streambuf* out = std::cout.rdbuf(output.rdbuf());
        std::streambuf* err = std::cerr.rdbuf(errors.rdbuf());
        const int status = KTRunListTuningsCommand(arguments);
        std::cout.rdbuf(out);
        std::cerr.rdbuf(err);
        return status;
    }
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(ListTuningsCommandTest, OneLinePerTuningWithCustomOnesMarked) {
    addApplicationTuning(sixStringTuning("E A D G B E - Standard"), "standard.plist");
    addApplicationTuning(sixStringTuning("Open G", 73.42f), "Open G.plist");
    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("Open G", 77.78f)));
    ASSERT_TRUE(library.addCustomTuning(sixStringTuning("Mine")));

    ASSERT_EQ(run({}), 0);
    // Strings two to six are the same in each tuning. The custom Open G at 77.78 replaces the
    // application's at 73.42.
    const std::string notes = "\tA2 110.00\tD3 146.83\tG3 196.00\tB3 246.94\tE4 329.63";
    EXPECT_EQ(output.str(), "E A D G B E - Standard\tE2 82.41" + notes + "\n" + "Mine\tE2 82.41" +
                                notes + "\t(custom)\n" + "Open G\tE2 77.78" + notes +
                                "\t(custom)\n");
}

TEST_F(ListTuningsCommandTest, NoTuningsOrStrayArgumentsFail) {
    EXPECT_EQ(run({}), 1);
    EXPECT_NE(errors.str().find("no tunings found"), std::string::npos);
    EXPECT_EQ(run({"--json"}), 2);
    EXPECT_EQ(output.str(), "");
}

} // namespace
