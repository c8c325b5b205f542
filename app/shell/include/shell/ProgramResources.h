#pragma once
// The program's icons are compiled into this static library; this makes them known to Qt
// (once, however often it is called).

namespace tm_shell {

void InitProgramResources();

}  // namespace tm_shell
