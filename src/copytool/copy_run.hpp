#pragma once
// The copy itself: makes the destination data folder and its five folders,
// clearing out an earlier copy when they are there already, then copies
// every listed file in copy order.

#include "copytool/CopySink.hpp"
#include "copytool/copy_job.hpp"

namespace orvo {

enum class CopyOutcome {
    Completed,    // all TotalFileCount files copied
    Interrupted,  // the sink asked to stop; no further file was copied
    Failed,       // see the failure
};

struct CopyRunResult {
    CopyOutcome outcome = CopyOutcome::Completed;
    CopyFailure failure;  // when Failed
};

// Runs the job, reporting to sink. Refuses overlapping data folders before
// anything is made. When a destination folder cannot be made, runs the
// clean-up once and tries again; a second failure ends the run. A file that
// cannot be copied ends it too. An existing destination file is never
// overwritten, so a link planted in the destination is never written through.
CopyRunResult runCopy(const CopyJob& job, CopySink& sink);

// True when the job's two data folders are one, or one lies inside the other.
bool dataFoldersOverlap(const CopyJob& job);

// The clean-up of an earlier copy. Touches nothing when the data folders
// overlap or the destination data folder is a link. In listing order, deletes from each
// destination folder the regular files whose names are in that folder's
// names, and nothing else; then removes the five folders in copy order and
// the destination data folder, each only when it is an empty folder. A folder
// that is a link is neither entered nor removed. Returns the first entry left
// in place (as the program names paths), empty when everything went.
std::string cleanUpDestination(const CopyJob& job);

}  // namespace orvo
