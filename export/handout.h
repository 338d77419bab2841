#pragma once
// The handout: an A4 page for each chosen step, with the maze picture, the
// listing around the traced row with that row marked, the watch values, the
// call depth and the step's number; the first page names the maze file,
// start and goal. All as vectors and text.

#include <QIODevice>

#include "export/export_request.h"

ExportOutcome WriteHandout(QIODevice& file, const ExportRequest& request, const RunLog& log,
                           const ExportProgress& progress);
