// Key files as other systems and hand editing leave them: lines ended by CR LF, LF or a lone
// CR, a last line without its end; and the one-reading, one-write forms of the key operations,
// which must answer and leave exactly what the key-by-key calls do.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/key_file.h"
#include "common/key_lines.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::TempFolder;
using namespace std::string_literals;

TEST(KeyFileLineEnds, WritesLeaveTheBytesTheProfileCallsLeave) {
  struct Case {
    const char* before;
    const char* key;
    const char* value;
    const char* after;
  } cases[] = {
      // A lone CR ends the last line: the new key goes on a line of its own, ended CR LF.
      {"[Velm]\r\nPlayer=Ann\r", "Language", "Deutsch.lang",
       "[Velm]\r\nPlayer=Ann\r\nLanguage=Deutsch.lang\r\n"},
      {"[Velm]\rPlayer=Ann\r", "Language", "D", "[Velm]\rPlayer=Ann\r\nLanguage=D\r\n"},
      {"[Velm]\rA=1\r\r\n[Next]\r", "B", "2", "[Velm]\rA=1\r\nB=2\r\n\r\n[Next]\r"},
      // Lines ended by a lone CR keep their ends when a key among them is replaced.
      {"[Velm]\rPlayer=Ann\rLanguage=x\r", "player", "Bo", "[Velm]\rplayer=Bo\rLanguage=x\r"},
      {"[Velm]\rPlayer=Ann", "Player", "Bo", "[Velm]\rPlayer=Bo\r\n"},
      // LF files keep their LF; what is added ends in CR LF.
      {"[Velm]\nPlayer=Ann\n", "Language", "D", "[Velm]\nPlayer=Ann\nLanguage=D\r\n"},
      {"[Velm]\nPlayer=Ann", "Language", "D", "[Velm]\nPlayer=Ann\r\nLanguage=D\r\n"},
      {"[Velm]\r\nPlayer=Ann", "Player", "Bo", "[Velm]\r\nPlayer=Bo\r\n"},
      // A header that ends the file, with or without its end.
      {"[Velm]", "Player", "Bo", "[Velm]\r\nPlayer=Bo\r\n"},
      {"[Velm]\r", "Player", "Bo", "[Velm]\r\nPlayer=Bo\r\n"},
      // No section: it is added after the file's last line, which gets its end.
      {"", "Player", "Bo", "[Velm]\r\nPlayer=Bo\r\n"},
      {"[Other]\rA=1\r", "Player", "Bo", "[Other]\rA=1\r\n[Velm]\r\nPlayer=Bo\r\n"},
      {"[Other]\rA=1", "Player", "Bo", "[Other]\rA=1\r\n[Velm]\r\nPlayer=Bo\r\n"},
      {"[Other]\nA=1\n", "Player", "Bo", "[Other]\nA=1\n[Velm]\r\nPlayer=Bo\r\n"},
      // Blank lines after the section's keys stay after the new key.
      {"[Velm]\rA=1\r  \r[Other]\r", "B", "2", "[Velm]\rA=1\r\nB=2\r\n  \r[Other]\r"},
  };
  TempFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "case" + std::to_string(n++) + ".ini";
    folder.Write(name, c.before);
    EXPECT_TRUE(Grabar_Ini(folder.File(name), c.key, c.value).Ok());
    EXPECT_EQ(folder.Read(name), c.after) << "from " << ::testing::PrintToString(c.before);
    EXPECT_EQ(Leer_Ini(folder.File(name), c.key, "-"), c.value) << c.before;
  }
}

TEST(KeyFileLineEnds, EveryLineEndEndsALine) {
  TempFolder folder;
  folder.Write("cr.ini", "[Velm]\rPlayer=Ann\rLanguage=Deutsch.lang\r[Other]\rMoney=5\r");
  folder.Write("mixed.ini", "[Velm]\r\nA=1\rB=2\nC=3\r\r\nD=4");
  struct Case {
    const char* file;
    const char* key;
    const char* expected;
  } cases[] = {
      {"cr.ini", "Player", "Ann"}, {"cr.ini", "Language", "Deutsch.lang"},
      {"cr.ini", "Money", "-"},  // another section, though on the same "line" to an LF reader
      {"mixed.ini", "A", "1"},     {"mixed.ini", "B", "2"},
      {"mixed.ini", "C", "3"},     {"mixed.ini", "D", "4"},  // the last line needs no end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Leer_Ini(folder.File(c.file), c.key, "-"), c.expected) << c.file << " " << c.key;
  }
}

// Files with the oddities players and other programs leave: duplicate keys and sections, keys
// in other sections, notes, quotes, blanks, a name that is only half a header, lone CRs, zeros.
std::vector<std::string> OddFiles() {
  return {
      "",
      "[Velm]\r\nName=Atlantis\r\nMoney=5\r\n",
      "Name=Before any section\n[Velm]\nName=First\nname=Second\nMoney = 7 \n",
      "[Other]\nName=Other\n[VELM]\nFood='3'\n[Velm]\nName=Late\nFood=4\n",
      "[Velm]\rName=\"Quoted \"\r;Money=1\r  ;Food=2\r[half=open\rMap_Text=Europe\r",
      "[ velm ]\r\n\tTechnology\t=\t80\t\r\n=empty name\r\nHealth=\r\nCulture\r\n",
      "[Velm]\nName=Ze\0ro\nMilitary=2\n\0\0\0\nLocation_X=100"s,
      "[Velm]\nFacebook_Page=" + std::string(400, 'f') + "\nImage_White=w.jpg\n",
      "[Velm]\n[Velm\nMoney=9\n[]\nFood=1\n[Velm]]\nHappiness=5\n",
      "\xEF\xBB\xBF[Velm]\nName=After a byte order mark\n[Velm]\nName=Found\n",
  };
}

const std::vector<std::string>& AskedKeys() {
  static const std::vector<std::string> keys = {"Name",
                                                "Map_Text",
                                                "Money",
                                                "Materials",
                                                "Food",
                                                "Population",
                                                "Technology",
                                                "Industry",
                                                "Culture",
                                                "Health",
                                                "Ecology",
                                                "Happiness",
                                                "Farms",
                                                "Hospitals",
                                                "State_Residence",
                                                "Political_System_ID",
                                                "Religion_ID",
                                                "Economic_Block_ID",
                                                "Facebook_Page",
                                                "Military",
                                                "Location_X",
                                                "Location_Y",
                                                "Image_Transparent",
                                                "Image_White",
                                                "NAME",
                                                "",
                                                "[half",
                                                "Velm",
                                                "Map_ID"};
  return keys;
}

TEST(KeyFileOneReading, AnswersAsOneReadForEachKey) {
  TempFolder folder;
  int n = 0;
  for (const std::string& content : OddFiles()) {
    const std::string file = folder.File("odd" + std::to_string(n++) + ".dat");
    folder.Write("odd" + std::to_string(n - 1) + ".dat", content);
    std::vector<std::string> fallbacks;
    for (const std::string& key : AskedKeys()) fallbacks.push_back("default:" + key);
    std::vector<KeyQuery> queries;
    for (std::size_t i = 0; i < fallbacks.size(); ++i) {
      queries.push_back({AskedKeys()[i], fallbacks[i]});
    }
    const std::vector<std::string> together = ReadKeys(file, queries);
    ASSERT_EQ(together.size(), queries.size());
    for (std::size_t i = 0; i < queries.size(); ++i) {
      EXPECT_EQ(together[i], Leer_Ini(file, queries[i].key, queries[i].fallback))
          << "file " << n - 1 << " key " << queries[i].key;
    }
    // Asked twice in one reading, in two spellings, a key has one answer.
    const KeyQuery twice[] = {{"Name", "x"}, {"Food", "y"}, {"name", "z"}};
    const std::vector<std::string> answers = ReadKeys(file, twice);
    EXPECT_EQ(answers[0], Leer_Ini(file, "Name", "x"));
    EXPECT_EQ(answers[2], Leer_Ini(file, "name", "z"));
  }
  // A few answers spelled out, so that both forms cannot be wrong together.
  const std::string third = folder.File("odd3.dat");
  EXPECT_EQ(Leer_Ini(third, "Food", "-"), "3");
  EXPECT_EQ(Leer_Ini(third, "Name", "-"), "-");  // only in the second section Velm
  EXPECT_EQ(Leer_Ini(folder.File("odd2.dat"), "Name", "-"), "First");
  EXPECT_EQ(Leer_Ini(folder.File("odd4.dat"), "Name", "-"), "Quoted ");
  EXPECT_EQ(Leer_Ini(folder.File("odd4.dat"), "Map_Text", "-"), "Europe");
  EXPECT_EQ(Leer_Ini(folder.File("odd4.dat"), "[half", "-"), "open");
  EXPECT_EQ(Leer_Ini(folder.File("odd6.dat"), "Military", "-"), "2");
  EXPECT_EQ(Leer_Ini(folder.File("odd6.dat"), "Location_X", "-"), "100");
  EXPECT_EQ(Leer_Ini(folder.File("odd7.dat"), "Facebook_Page", "-"), std::string(255, 'f'));
  EXPECT_EQ(Leer_Ini(folder.File("odd8.dat"), "Money", "-"), "9");      // "[Velm" opens nothing
  EXPECT_EQ(Leer_Ini(folder.File("odd8.dat"), "Food", "-"), "-");       // "[]" closes Velm
  EXPECT_EQ(Leer_Ini(folder.File("odd8.dat"), "Happiness", "-"), "-");  // a second Velm: "[Velm]]"
  EXPECT_EQ(Leer_Ini(folder.File("odd9.dat"), "Name", "-"), "Found");
}

// The lines found in `content` when it comes in the pieces that `cuts` gives.
struct SeenLine {
  std::uint64_t start, stop;
  LineEnd end;
  LineKind kind;
  bool velm;
  std::string name, value;
  std::uint64_t nameLength, valueLength;
  bool operator==(const SeenLine&) const = default;
};

class Recorder : public LineSink {
 public:
  bool Line(const ScannedLine& line) override {
    SeenLine seen{line.start, line.stop, line.end, line.kind, line.velm, {}, {}, 0, 0};
    if (line.kind == LineKind::Key) {
      seen.name = line.name->Kept();
      seen.value = line.value->Kept();
      seen.nameLength = line.name->Length();
      seen.valueLength = line.value->Length();
    }
    lines.push_back(seen);
    return true;
  }
  std::vector<SeenLine> lines;
};

// Pieces of 1 to `longest` bytes when `cuts` is given; with `names`, only their lines are taken
// apart.
std::vector<SeenLine> Scan(const std::string& content, std::mt19937* cuts, bool zerosAsRuns,
                           std::size_t longest = 7, const NameStarts* names = nullptr) {
  Recorder recorder;
  KeyLineScanner scanner(recorder, 8, 12, names);
  std::size_t at = 0;
  while (at < content.size()) {
    std::size_t size = cuts ? 1 + (*cuts)() % longest : content.size();
    size = std::min(size, content.size() - at);
    std::string_view piece(content.data() + at, size);
    if (zerosAsRuns && piece.find_first_not_of('\0') == std::string_view::npos) {
      scanner.FeedZeros(size);
    } else {
      scanner.Feed(piece);
    }
    at += size;
  }
  scanner.Finish();
  return recorder.lines;
}

TEST(KeyLineScanner, PiecesOfAnySizeAndRunsOfZerosSeeTheSameLines) {
  std::mt19937 random(7);
  std::vector<std::string> contents = OddFiles();
  contents.push_back("[Velm]\r\nKey=" + std::string(40, '\0') + "\r\n" + std::string(30, '\0') +
                     "\r" + std::string(5, '\0') + "=x\n[" + std::string(9, '\0') + "]" +
                     std::string(3, '\0') + " \t" + std::string(20, '\0'));
  contents.push_back("A=1\r");
  contents.push_back("\r\r\n\n\r");
  // Lines longer than the stretch the scanner looks through a block at a time, with each end.
  contents.push_back("[Velm]\rA=" + std::string(100, 'a') + "\r" + "B" + std::string(70, ' ') +
                     "=" + std::string(80, 'b') + "  \r\n" + std::string(90, 'c') + "\n" +
                     std::string(65, ' ') + "Name\t=x" + std::string(200, ' ') + "\r");
  NameStarts names;
  names.Add("name");
  names.Add("Money");
  for (const std::string& content : contents) {
    const std::vector<SeenLine> whole = Scan(content, nullptr, false);
    // Told to look for some names only, the scanner takes apart the lines that may hold them:
    // any other key line is only a line.
    std::vector<SeenLine> someNames = whole;
    for (SeenLine& line : someNames) {
      const char first = line.name.empty() ? '=' : line.name.front();
      if (line.kind == LineKind::Key && first != '[' && !names.Has(first)) {
        line = {line.start, line.stop, line.end, LineKind::Other, false, {}, {}, 0, 0};
      }
    }
    for (int round = 0; round < 40; ++round) {
      const std::size_t longest = round < 20 ? 7 : 150;
      EXPECT_EQ(Scan(content, &random, round % 2 == 1, longest), whole)
          << ::testing::PrintToString(content) << " round " << round;
      EXPECT_EQ(Scan(content, &random, round % 2 == 1, longest, &names), someNames)
          << ::testing::PrintToString(content) << " round " << round;
    }
  }
  // The line ends and kinds of one file, spelled out.
  const std::vector<SeenLine> lines = Scan("[Velm]\rA=1\r\n\nB \r", nullptr, false);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].end, LineEnd::Cr);
  EXPECT_TRUE(lines[0].velm);
  EXPECT_EQ(lines[1].end, LineEnd::CrLf);
  EXPECT_EQ(lines[1].kind, LineKind::Key);
  EXPECT_EQ(lines[2].kind, LineKind::Blank);
  EXPECT_EQ(lines[2].end, LineEnd::Lf);
  EXPECT_EQ(lines[3].kind, LineKind::Other);
  EXPECT_EQ(lines[3].stop, 15u);
}

// Files to write into: fresh, with other content, with the keys there already, in other cases.
std::vector<std::string> FilesToWriteInto() {
  std::vector<std::string> files = {
      "",
      "[Velm]\r\nMap=4\r\n",
      "; note\n[Other]\nMap=9\n[Velm]\nDifficulty=2\nmap=1\n\n[Tail]\nB=2",
      "[Velm]\rIA1_Name=Ann\rMap=3",
      "[Other]\rA=1",
      "[Velm]\nMap=1\nMap=2\n[Velm]\nVictory=3\n",
      "[Velm]",
  };
  return files;
}

TEST(KeyFileOneWrite, LeavesTheBytesOfOneWriteForEachKey) {
  const std::vector<KeyValue> batches[] = {
      {{"Map", "4"},
       {"Difficulty", "1"},
       {"Victory", "0"},
       {"Ceasefire", "3"},
       {"IA1_Name", "AI 1"},
       {"IA1_Checked", "True"}},
      // The same key twice, in two spellings, and values with line breaks and Western letters.
      {{"Map", "1"}, {"Name", "S\xC3\xA3o\r\nPaulo"}, {"MAP", "2"}, {"Tail", "x"}, {"map", "3"}},
      {{"Victory", ""}},
  };
  int n = 0;
  for (const std::string& content : FilesToWriteInto()) {
    for (const std::vector<KeyValue>& batch : batches) {
      TempFolder folder;
      folder.Write("one.ini", content);
      folder.Write("each.ini", content);
      ASSERT_TRUE(WriteKeys(folder.File("one.ini"), batch).Ok());
      for (const KeyValue& pair : batch) {
        ASSERT_TRUE(Grabar_Ini(folder.File("each.ini"), pair.key, pair.value).Ok());
      }
      EXPECT_EQ(folder.Read("one.ini"), folder.Read("each.ini"))
          << "case " << n << " from " << ::testing::PrintToString(content);
      ++n;
    }
  }
  // A file that does not exist yet.
  TempFolder folder;
  ASSERT_TRUE(WriteKeys(folder.File("new.ini"), batches[1]).Ok());
  EXPECT_EQ(folder.Read("new.ini"), "[Velm]\r\nmap=3\r\nName=S\xE3o  Paulo\r\nTail=x\r\n");
}

TEST(KeyFileOneWrite, RefusesKeysThatWouldNotReadBack) {
  TempFolder folder;
  folder.Write("k.ini", "[Velm]\r\nA=1\r\n");
  for (const char* key : {"A=B", " A", "A ", ";A", "A\nB", "A\rB", "[A"}) {
    const KeyValue pairs[] = {{"B", "2"}, {key, "]"}};
    const WriteOutcome outcome = WriteKeys(folder.File("k.ini"), pairs);
    EXPECT_FALSE(outcome.Ok()) << key;
    EXPECT_EQ(folder.Read("k.ini"), "[Velm]\r\nA=1\r\n") << key;
  }
}

}  // namespace
}  // namespace velmora
