/*
 * Draws random lottery lines and saves them with CR LF endings. DrawRandomLines checks the
 * options, then fills every line's main group and, when asked, adds every line's bonus group. It
 * reuses one pool and one result vector for all groups. WriteLinesWithCrLf writes the finished
 * lines through an AtomicFileWriter.
 */
#include "generators/RandomLines.h"

#include "base/Random.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

#include <algorithm>

namespace {

// Draws count distinct numbers of 1 to highest, ascending.
void DrawGroup(int highest, int count, std::vector<int>& pool, std::vector<int>& drawn) {
    // The pool is refilled for every group, so each group draws from the whole range; erasing each
    // pick keeps a group's numbers distinct.
    pool.clear();
    for (int number = 1; number <= highest; ++number) pool.push_back(number);
    drawn.clear();
    for (int i = 0; i < count; ++i) {
        // The next generator value modulo the numbers left picks the index: with 5 left, a value
        // of 12 takes pool[2].
        const int k = RandomValue() % static_cast<int>(pool.size());
        drawn.push_back(pool[k]);
        pool.erase(pool.begin() + k);
    }
    std::sort(drawn.begin(), drawn.end());
}

void AppendNumbers(std::string& line, const std::vector<int>& numbers) {
    for (const int number : numbers) line.append(NumberText(number)).push_back(' ');
}

}  // namespace

std::vector<std::string> DrawRandomLines(const RandomLineOptions& options) {
    // All checks run before Randomize, so a refused request draws nothing and leaves the generator
    // unseeded by this call.
    if (options.Count < 0) throw Exception("The count of random lines cannot be negative.");
    if (options.BallsPerDrawing > options.HighestNumber)
        throw Exception("A line of " + IntToStr(options.BallsPerDrawing) +
                        " distinct numbers cannot be drawn from 1 to " + IntToStr(options.HighestNumber) + ".");
    if (options.DrawBonus && options.BonusBallCount > options.BonusMax)
        throw Exception("A line of " + IntToStr(options.BonusBallCount) +
                        " distinct bonus numbers cannot be drawn from 1 to " + IntToStr(options.BonusMax) +
                        ": choose a larger \"Bouns Max:\".");
    std::vector<int> pool;
    std::vector<int> drawn;
    // Lines start empty and each group appends to them, so the bonus pass writes onto the end of
    // the same line's main numbers.
    std::vector<std::string> lines(static_cast<std::size_t>(options.Count));
    Randomize();
    for (std::string& line : lines) {
        DrawGroup(options.HighestNumber, options.BallsPerDrawing, pool, drawn);
        AppendNumbers(line, drawn);
    }
    if (options.DrawBonus) {
        Randomize();
        for (std::string& line : lines) {
            DrawGroup(options.BonusMax, options.BonusBallCount, pool, drawn);
            AppendNumbers(line, drawn);
        }
    }
    return lines;
}

void WriteLinesWithCrLf(const std::string& path, const std::vector<std::string>& lines) {
    AtomicFileWriter file(path);
    for (const std::string& line : lines) {
        file.Write(line.data(), line.size());
        // The CR LF goes after every line, the last one included.
        file.Write("\r\n", 2);
    }
    file.Commit();
}
