// The shell's symbols: intro, home screen, level select with its tiles, loading,
// the options overlay and the panel of a failed load.
#pragma once

#include "tools/art/Output.h"

namespace art {

// Writes the shell's folder: symbols.txt and its pictures.
void writeShell(Folder& out);

}  // namespace art
