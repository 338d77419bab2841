#pragma once
// The export the trace driver's command line asks for, written from the
// run's log once the run has ended.

#include <optional>
#include <set>
#include <string_view>

#include "export/export_request.h"

// --png, --gif, --pdf and the options that go with them; all take a value.
bool IsExportOption(std::string_view option);

class DriverExport {
public:
    // Takes an option with its value: why it cannot, or nothing.
    std::optional<Text> Take(std::string_view option, std::string_view value);
    // With every option taken: why they do not go together, or nothing.
    std::optional<Text> Check() const;
    bool Wanted() const { return !m_kind.empty(); }

    // From the run's log, without a display; the program's name for the
    // toolkit. Refused when the steps asked for are not the run's.
    ExportResult Write(char* program);
    bool Refused() const { return m_refused; }

private:
    std::string_view m_kind;  // --png, --gif or --pdf
    std::set<std::string_view> m_given;  // the options that go with it
    ExportRequest m_request;
    int m_every = 0;
    bool m_refused = false;
};
