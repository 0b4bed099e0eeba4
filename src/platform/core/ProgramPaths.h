#pragma once
// Where the program finds its own files. Nothing of the build tree is compiled in: a build
// tree holds `assets` (a link to the checkout's art and sounds) beside its binaries, and an
// installed program finds them under `share/seaside` and its helpers under
// `libexec/seaside`, both beside its `bin` folder.
#include <string>
#include <string_view>

namespace platform {

// The folder of the running program, or "" when the system does not say.
std::string programDirectory();

// The folder `sub` ("library", "sounds") of the program's data: the first of
// <bin>/assets/<sub> and <bin>/../share/seaside/<sub> that exists, else the first one (so that
// a trace of the missing folder names a place to put it).
std::string dataDirectory(std::string_view sub);

// A helper program of ours: <bin>/<name>, else <bin>/../libexec/seaside/<name>; "" when neither
// is there.
std::string helperProgram(std::string_view name);

}  // namespace platform
