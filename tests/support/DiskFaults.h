#pragma once

#include <string>

// Makes the disk fail as a real one can, in this process and only for the files of one folder:
// every write (ENOSPC is a full disk), every sync of a file, or the sync of the folder itself
// returns the given error. The calls are caught as they leave the game for the C library, on
// whichever thread makes them; everything else passes through untouched.
namespace DiskFaults {

enum class Step { WRITE, FILE_SYNC, FOLDER_SYNC };

void fail(const std::string& folder, Step step, int error);
void clear();
// How many calls have failed since `fail`.
int failures();

} // namespace DiskFaults
