#pragma once
// Ctrl+E in the window: a dialog that asks what to write of the run (the
// picture of the step shown, an animation, a handout) and how, Qt's file
// dialog for the file's name, then the writing under a progress dialog that
// cancels it.

#include <QWidget>

#include "export/export_request.h"
#include "ui/export_subject.h"

void ShowExportDialog(const ExportSubject& subject);

// Writes request with a progress dialog over parent; a failure is said in a
// message box.
ExportResult RunExport(QWidget* parent, const ExportRequest& request, const RunLog& log);
