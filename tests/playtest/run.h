#pragma once

namespace Playtest {

/// The whole of quillfen-playtest. Gives its exit status: 1 on any failure, 2 for a bad option.
int Run(int argc, char** argv);

}  // namespace Playtest
