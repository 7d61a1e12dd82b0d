// The Position page's build on 6 positions of 14 numbers (7,529,536 lines):
// the lines file, then the store converted from it, both telling their
// progress; the Random page's "Generate" of 1,000 lines; the two pickers over
// 5,000 drawings.
#include "BenchSupport.h"
#include "Benches.h"

#include "base/PercentProgress.h"
#include "base/Random.h"
#include "base/TextFileLines.h"
#include "generators/PastDrawings.h"
#include "generators/PositionLines.h"
#include "generators/RandomLines.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketStore.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Positions = 6;
constexpr int PerPosition = 14;
constexpr int64_t PositionLines = 7529536;  // 14^6
constexpr int Drawings = 5000;

}  // namespace

// Times the position build in two steps, the random line generation, and the two pickers over a
// written file of drawings, printing each figure.
int RunGeneratorsBench() {
    ScratchFolder folder;
    const std::string lines = folder.File("poslinesfile.txt");
    const std::string store = folder.File("Tickets.Txt");

    std::vector<std::vector<int>> lists;
    // Position p holds p*8+1 to p*8+14, so neighbouring lists share six numbers: 1-14, 9-22 and so
    // on up to 41-54.
    for (int p = 0; p < Positions; ++p) {
        std::vector<int> list;
        for (int i = 0; i < PerPosition; ++i) list.push_back(p * 8 + i + 1);
        lists.push_back(list);
    }
    // Warms about 301 million bytes, forty for each of the 7,529,536 lines.
    WarmPageCache(folder, PositionLines * 40);
    // With a progress told each whole per cent, as the build command's dialog is.
    int told = 0;
    // One progress object spans both the write and the conversion, so the 100 calls checked below
    // count across the two steps.
    PercentProgress progress = PositionBuildProgress(lists, [&](int) { ++told; });
    auto start = Clock::now();
    WritePositionLines(lists, lines, &progress);
    const double linesSeconds = SecondsSince(start);
    start = Clock::now();
    ConvertLinesToTickets(lines, store, nullptr, &progress);
    const double convertSeconds = SecondsSince(start);
    Check(CountTickets(store) == PositionLines, "tickets of the position build");
    Check(told == 100, "every per cent of the position build told");
    std::printf("position_lines_s: %.3f\n", linesSeconds);
    std::printf("position_convert_s: %.3f\n", convertSeconds);
    std::printf("position_build_s: %.3f\n", linesSeconds + convertSeconds);

    RandomLineOptions options;
    // Twenty numbers of 80 a line, with one bonus of up to 80.
    options.Count = 1000;
    options.HighestNumber = 80;
    options.BallsPerDrawing = 20;
    options.DrawBonus = true;
    options.BonusMax = 80;
    options.BonusBallCount = 1;
    start = Clock::now();
    // The timed span includes writing the 1,000 lines to the file.
    const std::vector<std::string> random = DrawRandomLines(options);
    WriteLinesWithCrLf(folder.File("randomlines.txt"), random);
    std::printf("generate_1000_ms: %.2f\n", SecondsSince(start) * 1000);

    const std::string drawings = folder.File("drawings.txt");
    {
        std::ofstream out(drawings, std::ios::binary);
        for (int i = 0; i < Drawings; ++i) {
            out << (i % 12 + 1) << "/" << (i % 28 + 1) << "/" << (1990 + i / 300);
            for (int b = 0; b < 7; ++b) {
                // The first drawing's seven numbers come out as 01 12 23 34 45 07 18; steps of 11
                // over b = 0 to 6 never repeat modulo 49, so each drawing has seven distinct
                // numbers.
                const int number = (i * 7 + b * 11) % 49 + 1;
                out << (number < 10 ? " 0" : " ") << number;
            }
            out << "\r\n";
        }
    }
    start = Clock::now();
    // Both pickers read the file inside their timed spans; 4999 is the index of the last drawing.
    const std::vector<int> last = LastDrawingsNumbers(ReadTextLines(drawings), 6, Drawings - 1, 15);
    std::printf("last_15_drawings_ms: %.2f\n", SecondsSince(start) * 1000);
    start = Clock::now();
    const std::vector<int> hot =
        HotColdNumbers(ReadTextLines(drawings), HotCold::Hot, 50, Drawings - 1, HotColdLottery{49, 6, "Bench"});
    std::printf("hot_50_drawings_ms: %.2f\n", SecondsSince(start) * 1000);
    Check(!last.empty() && hot.size() == 16, "picked numbers");
    std::printf("peak_mib: %.0f\n", PeakMiB());
    return 0;
}
