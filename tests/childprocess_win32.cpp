// SPDX-License-Identifier: MIT
// Windows has no fork: the test program starts itself again for the current test case
// and subcase, and in that second process the action runs instead.
#include "tests/childprocess.h"

#include "tests/currenttest.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The variable whose presence marks the second run; the parent sets it only around CreateProcessA,
// so the child inherits it and the parent's own environment is left without it.
constexpr char childVariable[] = "FENDREL_TEST_CHILD";
}

ChildOutcome runInChild(const std::function<void()>& action)
{
    // In the child, the action runs and the process ends with status 0 after flushing stdio, so
    // the test framework never reaches its report or the later test cases.
    if (std::getenv(childVariable)) {
        action();
        std::fflush(nullptr);
        std::_Exit(0);
    }

    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        return {};
    // The child gets only the write end of the pipe, as its standard error.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string commandLine = std::string("\"") + program + "\" \"--test-case=" + currentTestCase() + "\" \"--subcase="
        + currentSubcase() + "\"";

    // The second run's own test report is of no interest.
    const HANDLE nowhere = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = nowhere;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION child{};
    SetEnvironmentVariableA(childVariable, "1");
    const BOOL started = CreateProcessA(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &child);
    SetEnvironmentVariableA(childVariable, nullptr);
    // Closing the parent's copy of the write end lets ReadFile stop once the child, then the only
    // holder, exits; with it still open the loop below would never end.
    CloseHandle(writeEnd);
    CloseHandle(nowhere);

    ChildOutcome outcome;
    char buffer[512];
    // Standard error is read to its end before the wait, so a child that fills the pipe is not
    // left blocked while the parent waits for it.
    for (DWORD n; ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr) && n > 0;)
        outcome.errorOutput.append(buffer, n);
    CloseHandle(readEnd);
    // When CreateProcessA failed, exitStatus keeps ChildOutcome's default.
    if (started) {
        WaitForSingleObject(child.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(child.hProcess, &status);
        outcome.exitStatus = static_cast<int>(status);
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
    }
    return outcome;
}
