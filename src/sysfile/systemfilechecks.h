#pragma once
// What a parsed file must agree on beyond its single lines; ParseSystemFile refuses a file
// that does not.

#include "sysfile/systemfileformat.h"

bool WholeFileAgrees(const StagedSystem& s);
