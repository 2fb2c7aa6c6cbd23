// Runs the kova-check executable itself on small files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchFolder.h"

namespace rk {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using rk::test::ScratchFolder;

// The status stays -1 unless the shell ended by a normal exit, a value that no test expects.
struct CheckerRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Binary mode keeps line ends as written. A file that cannot be opened reads as the empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs in `folder`; `arguments` are passed through the shell as written.
CheckerRun RunKovaCheck(const ScratchFolder& folder, const std::string& arguments) {
  const std::string out = folder.Path().string() + "/out";
  const std::string err = folder.Path().string() + "/err";
  // The cd lets a bare name such as KOVA.txt be found in the folder, and the single quotes keep
  // each path one word. The arguments stand outside the quotes so that "a b" arrives as two words.
  // LC_ALL=C fixes the locale whatever the machine uses; the tests expect the Japanese as UTF-8
  // under it.
  const std::string command = "cd '" + folder.Path().string() + "' && LC_ALL=C '" + RK_KOVA_CHECK + "' " +
                              arguments + " >'" + out + "' 2>'" + err + "'";
  CheckerRun run;
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, so the code has to be taken out with the
  // macros.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = Slurp(out);
  run.err = Slurp(err);
  return run;
}

const std::string kGood = "\"QX-4R,ボルテン,20,6,9,0,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6,2,1,1,2,1,7\"";
// The same line as kGood but for the sixteenth field, the head's armour: 12 in place of 6, over
// the limit of 9.
const std::string kTooHeavyHead =
    "\"QX-4R,ボルテン,20,6,9,0,10,3,6,5,5,3,3,4,4,12,8,2,6,2,6,2,4,4,6,6,2,1,1,2,1,7\"";

TEST(KovaCheckRun, PrintsNothingAndExitsZeroForACleanFile) {
  ScratchFolder folder;
  folder.WriteKova(kGood + "\r\n" + kGood + "\r\n");
  const CheckerRun run = RunKovaCheck(folder, "'" + folder.KovaPath().string() + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_THAT(run.err, IsEmpty());
}

TEST(KovaCheckRun, ReportsABadLineByNumberAndExitsOne) {
  ScratchFolder folder;
  // The bad line stands between two good ones: the report must say 2, and must be the only line
  // printed.
  folder.WriteKova(kGood + "\r\n" + kTooHeavyHead + "\r\n" + kGood + "\r\n");
  const CheckerRun run = RunKovaCheck(folder, "'" + folder.KovaPath().string() + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "2 行目（QX-4R）：「装甲（頭部）」 12 が上限 9 を超えています。\n");
  EXPECT_THAT(run.err, IsEmpty());
}

TEST(KovaCheckRun, AFileWithoutLinesIsAProblem) {
  ScratchFolder folder;
  folder.WriteKova("");
  const CheckerRun run = RunKovaCheck(folder, "'" + folder.KovaPath().string() + "'");
  // The file could be read, so this is a finding about it, status 1, and not the 2 of a call that
  // could not be carried out.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "メックが 1 行もありません。\n");
}

TEST(KovaCheckRun, CannotCheckWithoutExactlyOneReadableFile) {
  ScratchFolder folder;
  const CheckerRun missing = RunKovaCheck(folder, "'" + folder.Path().string() + "/nothing.txt'");
  EXPECT_EQ(missing.status, 2);
  EXPECT_THAT(missing.out, IsEmpty());
  EXPECT_THAT(missing.err, HasSubstr("がありません。"));

  // A folder exists but is no file to check, so it ends with the same status as a missing one.
  const CheckerRun directory = RunKovaCheck(folder, "'" + folder.Path().string() + "'");
  EXPECT_EQ(directory.status, 2);

  const CheckerRun bare = RunKovaCheck(folder, "");
  EXPECT_EQ(bare.status, 2);
  EXPECT_THAT(bare.err, HasSubstr("使い方：kova-check"));

  const CheckerRun two = RunKovaCheck(folder, "a b");
  EXPECT_EQ(two.status, 2);
}

TEST(KovaCheckRun, AnswersHelpAndVersionOnStandardOutput) {
  ScratchFolder folder;
  const CheckerRun help = RunKovaCheck(folder, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("使い方：kova-check [オプション] [--] ファイル\n"));
  EXPECT_THAT(help.err, IsEmpty());

  const CheckerRun version = RunKovaCheck(folder, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("kova-check ") + RK_VERSION + "\n");
  EXPECT_THAT(version.err, IsEmpty());
}

TEST(KovaCheckRun, AnUnknownOptionIsAnErrorWithUsageOnStandardError) {
  ScratchFolder folder;
  folder.WriteKova(kGood + "\r\n");
  // The file named here is good, so the status 2 can come only from the option.
  const CheckerRun run = RunKovaCheck(folder, "--strict KOVA.txt");
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_THAT(run.err, HasSubstr("kova-check: 不明なオプション「--strict」です。\n"));
  EXPECT_THAT(run.err, HasSubstr("使い方：kova-check"));
}

TEST(KovaCheckRun, AfterTheEndOfOptionsAFileNamedLikeAnOptionIsChecked) {
  ScratchFolder folder;
  {
    // The block closes the stream, which writes the line out before the checker runs. The line is
    // a bad one so that a check, status 1 with a report, cannot be mistaken for the help, status
    // 0.
    std::ofstream file(folder.Path() / "--help", std::ios::binary);
    file << kTooHeavyHead << "\r\n";
  }
  const CheckerRun run = RunKovaCheck(folder, "-- --help");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "1 行目（QX-4R）：「装甲（頭部）」 12 が上限 9 を超えています。\n");
  EXPECT_THAT(run.err, IsEmpty());
}

}  // namespace
}  // namespace rk
