#include "system/Processes.h"

#include "EventPump.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(Processes, SplitsWindowsCommandLines) {
    struct Case {
        const char *line;
        const char *program;
        QStringList arguments;
    } const cases[] = {
        {"\"C:\\My Programs\\x.exe\" -a \"b c\"", "C:\\My Programs\\x.exe", {"-a", "b c"}},
        {"tool a\\b", "tool", {"a\\b"}},
        {"tool a\\\\\"b c\"", "tool", {"a\\b c"}},
        {"tool a\\\"b", "tool", {"a\"b"}},
        {"tool \"say \"\"hi\"\"\"", "tool", {"say \"hi\""}},
        {"  tool  ", "tool", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const sys::CommandLine split = sys::splitCommandLine(QString::fromUtf8(c.line));
        EXPECT_EQ(split.program, QString::fromUtf8(c.program));
        EXPECT_EQ(split.arguments, c.arguments);
    }
}

TEST(Processes, AnUnquotedProgramMayHoldBlanks) {
    TempFolder root;
    const QString program = root.write("My Tool.sh", "#!/bin/sh\n");
    const sys::CommandLine split = sys::splitCommandLine(program + " first second");
    EXPECT_EQ(split.program, program);
    EXPECT_EQ(split.arguments, QStringList({"first", "second"}));
}

TEST(Processes, StartsAProgramAndSeesItEnd) {
    QString error;
    auto program = sys::StartedProgram::start("/bin/sh -c \"exit 3\"", &error);
    ASSERT_TRUE(program) << error.toStdString();
    ASSERT_TRUE(pumpUntil([&] { return !program->isRunning(); }));
    EXPECT_EQ(program->exitCode(), 3);

    EXPECT_FALSE(sys::StartedProgram::start("/no/such/program.exe", &error));
    EXPECT_EQ(error, "File not found");
}

} // namespace
