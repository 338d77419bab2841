// The listing the window shows: the rows the trace points name, and that it
// is the very program the run reproduces.

#include <cstdlib>
#include <fstream>
#include <set>

#include "core_fixture.h"
#include "trace/source_listing.h"

namespace {

struct QuotedRow {
    int row;
    const char* text;
};

const QuotedRow kQuotedRows[] = {
    {6, "void lesen()"},
    {31, "    }"},
    {33, "void ausgabe()"},
    {50, "    }"},
    {52, "int weg( int start_z, int start_s, int ziel_z, int ziel_s)"},
    {57, "        return 1;"},
    {62, "        if( weg( start_z-1, start_s, ziel_z, ziel_s))"},
    {63, "            return 1;"},
    {64, "        }"},
    {68, "        if( weg( start_z+1, start_s, ziel_z, ziel_s))"},
    {69, "            return 1;"},
    {70, "        }"},
    {74, "        if( weg( start_z, start_s-1, ziel_z, ziel_s))"},
    {75, "            return 1;"},
    {76, "        }"},
    {80, "        if( weg( start_z, start_s+1, ziel_z, ziel_s))"},
    {81, "            return 1;"},
    {82, "        }"},
    {83, "    labyrinth[start_z][start_s] = '-';"},
    {87, "main()"},
    {91, "    lesen();"},
    {92, "    ausgabe();"},
    {95, "    scanf( \"%d %d\", &start_z, &start_s);"},
    {97, "    scanf( \"%d %d\", &ziel_z, &ziel_s);"},
    {100, "    if( weg( start_z, start_s, ziel_z, ziel_s))"},
    {101, "        ausgabe();"},
    {102, "    else"},
    {104, "    }"},
    {0, "# include <stdio.h>"},
    {1, "# include <stdlib.h>"},
    {2, "# include <string.h>"},
    {4, "char labyrinth[100][100];"},
};

const std::set<int> kBlankRows = {3, 5, 11, 13, 32, 37, 51, 86, 90, 93, 99};

TEST(SourceListing, QuotedRowsStandAtTheirNumbers) {
    for (const QuotedRow& quoted : kQuotedRows)
        EXPECT_STREQ(g_sourceLines[quoted.row], quoted.text) << "row " << quoted.row;
}

TEST(SourceListing, BlankRowsAreExactlyTheSeparatorsAndIndentIsFourBlanksALevel) {
    for (int row = 0; row < kSourceLineCount; ++row) {
        const std::string line = g_sourceLines[row];
        EXPECT_EQ(line.empty(), kBlankRows.count(row) == 1) << "row " << row;
        const std::size_t indent = line.empty() ? 0 : line.find_first_not_of(' ');
        EXPECT_EQ(indent % 4, 0u) << "row " << row;
        EXPECT_EQ(line.find_first_of("\t\r\n"), std::string::npos) << "row " << row;
    }
}

std::set<int> HighlightedRows(const std::vector<std::string>& traces) {
    std::set<int> rows;
    for (const std::string& line : traces) rows.insert(std::stoi(line.substr(2)));
    return rows;
}

TEST_F(CoreTest, HighlightRestsOnlyOnRowsThatCarryATracePointOrAPrompt) {
    folder.WriteMaze("######\n#    #\n# ## #\n#    #\n######\n");
    CaptureConsole("3 1 0 0\n", [] {
        OnStart();
        WorkerThread::JoinAll();
    });
    std::set<int> allowed;
    for (const QuotedRow& quoted : kQuotedRows)
        if (quoted.row >= 6) allowed.insert(quoted.row);
    const std::set<int> highlighted = HighlightedRows(window.TraceLines());
    for (int row : highlighted) EXPECT_EQ(allowed.count(row), 1u) << "row " << row;
    // This run passes every failure branch and the prompts, so nearly every row is seen.
    EXPECT_GE(highlighted.size(), allowed.size() - 6);
}

// The listing's table of traced rows is what whole runs reach: every run
// that passes each branch of the search (each direction found and failed,
// the goal, a dead end, a found and a lost search) highlights exactly those
// rows by trace points, and only the prompts without one.
TEST_F(CoreTest, TracedRowsAreTheRowsWholeRunsReach) {
    const struct {
        const char* maze;
        const char* input;
    } runs[] = {
        {"#####\n#   #\n#####\n", "1 3 1 1\n"},               // left, after failing right
        {"#####\n#   #\n#####\n", "1 1 1 3\n"},               // right
        {"###\n# #\n# #\n# #\n###\n", "1 1 3 1\n"},        // down
        {"###\n# #\n# #\n# #\n###\n", "3 1 1 1\n"},        // up, after failing down
        {"######\n#    #\n# ## #\n#    #\n######\n", "3 1 0 0\n"},  // lost, every way failing
    };
    std::set<int> traced;
    std::set<int> highlightedOnly;
    for (const auto& run : runs) {
        folder.WriteMaze(run.maze);
        window.ClearRecords();
        CaptureConsole(run.input, [] {
            OnStart();
            WorkerThread::JoinAll();
        });
        for (const std::string& line : window.TraceLines())
            (line[0] == 'T' ? traced : highlightedOnly).insert(std::stoi(line.substr(2)));
    }
    EXPECT_EQ(traced, std::set<int>(std::begin(kTracedRows), std::end(kTracedRows)));
    EXPECT_EQ(highlightedOnly, (std::set<int>{kStartPromptRow, kGoalPromptRow}));
    for (int row = 0; row < kSourceLineCount; ++row) EXPECT_EQ(IsTracedRow(row), traced.count(row) == 1) << row;
}

// Each function of the table spans its head, at no indent, to its closing
// brace, one level in, as the listing's text has them.
TEST(SourceListing, FunctionsSpanTheirHeadToTheirClosingBrace) {
    int previousEnd = -1;
    for (const ListingFunction& function : kListingFunctions) {
        EXPECT_GT(function.head, previousEnd);
        EXPECT_NE(g_sourceLines[function.head][0], ' ') << function.head;
        EXPECT_STREQ(g_sourceLines[function.head + 1], "    {") << function.head;
        EXPECT_STREQ(g_sourceLines[function.end], "    }") << function.end;
        for (int row = function.head; row <= function.end; ++row)
            EXPECT_EQ(FunctionOfRow(row)->head, function.head) << row;
        for (int row = previousEnd + 1; row < function.head; ++row) EXPECT_FALSE(FunctionOfRow(row)) << row;
        previousEnd = function.end;
    }
    EXPECT_EQ(previousEnd, kSourceLineCount - 1);
}

// The listing is the real C program: compiled and run on a maze, it prints
// what a run of the demonstration prints.
TEST_F(CoreTest, ListingCompilesAndBehavesLikeTheRun) {
    const std::string maze = "######\n#    #\n# ## #\n#    #\n######\n";
    const std::string input = "1 1\n1 4\n";
    folder.WriteMaze(maze);
    {
        std::ofstream source("listing.c");
        for (const char* line : g_sourceLines) source << line << '\n';
        std::ofstream("input") << input;
    }
    ASSERT_EQ(std::system("cc -w -std=gnu89 -o listing listing.c"), 0);
    ASSERT_EQ(std::system("./listing < input > listed-output"), 0);
    std::ifstream listed("listed-output");
    const std::string listedOutput{std::istreambuf_iterator<char>(listed), {}};

    const std::string runOutput = CaptureConsole(input, [] {
        OnStart();
        WorkerThread::JoinAll();
    });
    EXPECT_EQ(runOutput, listedOutput);
}

}  // namespace
