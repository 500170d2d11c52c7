// The game's own face, carried with the program, at the sizes the windows were drawn for: every
// caption, fixed entry and column header in it keeps to its box. The same walk through the
// windows measures other faces for comparison: VELMORA_FONT_CANDIDATES=<file>:<file>... (font
// files, a family's bold face beside its regular one) prints, family by family, each text's
// width and the largest size at which it still fits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "app/application.h"
#include "frontend/credits_window.h"
#include "frontend/menu_window.h"
#include "play/battle_model.h"
#include "play/battle_window.h"
#include "play/game_over_model.h"
#include "play/game_over_window.h"
#include "play/gameplay_window.h"
#include "play/turn.h"
#include "setup/builtin_realmlings.h"
#include "setup/setup_window.h"
#include "support/fake_platform.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"
#include "ui/fitted_font.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::ScriptedChance;
using testing::TempFolder;

// Controls that show what a player or a draw supplies (a realmling's or a player's name): they
// have no fixed text to measure.
const std::set<QString> kSuppliedTexts = {
    "Realmling_name", "Player_Realmling_lbl", "Enemy_Realmling_lbl", "Label5(0)",
    "Label5(3)",      "Victory_lbl",          "IA_RealmlingName_lbl"};

// One text of one control as the player sees it.
struct Caption {
  QString window;
  QWidget* control = nullptr;
  QString text;
  int section = -1;  // a column header's section
};

QString NameOf(const QWidget* control) {
  QString name = control->objectName();
  for (const QWidget* up = control->parentWidget(); name.isEmpty() && up != nullptr;
       up = up->parentWidget()) {
    if (!up->objectName().isEmpty())
      name = up->objectName() + "/" + control->metaObject()->className();
  }
  return name;
}

void CollectCaptions(QWidget* window, const QString& windowName, const QString& family,
                     std::vector<Caption>& captions) {
  QList<QWidget*> controls = window->findChildren<QWidget*>();
  controls.prepend(window);
  for (QWidget* control : controls) {
    if (control->font().family() != family || kSuppliedTexts.contains(control->objectName())) {
      continue;
    }
    auto add = [&](const QString& text, int section = -1) {
      if (!text.trimmed().isEmpty()) captions.push_back({windowName, control, text, section});
    };
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (label->pixmap().isNull() && !Qt::mightBeRichText(label->text())) add(label->text());
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      add(button->text());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      // Combos that go on with the realmlings' or the profiles' names: their fixed first entry.
      const bool openEnded =
          combo->objectName() == "IA_Realmling_cmb" || combo->objectName() == "Profiles_cmb";
      for (int i = 0; i < (openEnded ? std::min(1, combo->count()) : combo->count()); ++i) {
        add(combo->itemText(i));
      }
    } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
      QStringList all;
      for (int i = 0; i < tabs->count(); ++i) all << tabs->tabText(i);
      add(all.join(" | "));
    } else if (auto* header = qobject_cast<QHeaderView*>(control)) {
      for (int s = 0; s < header->count(); ++s) {
        if (header->isSectionHidden(s)) continue;
        add(header->model()->headerData(s, header->orientation()).toString(), s);
      }
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      for (int i = 0; i < list->count(); ++i) add(list->item(i)->text());
    }
  }
}

bool Fits(const Caption& caption) {
  if (auto* header = qobject_cast<QHeaderView*>(caption.control)) {
    return header->sectionSizeHint(caption.section) <= header->sectionSize(caption.section);
  }
  if (qobject_cast<QTabBar*>(caption.control) != nullptr) return TextsFit(caption.control);
  return TextsFit(caption.control, {caption.text});
}

// The control's font scaled by `factor`, in points or pixels as it was given.
QFont Scaled(QFont font, double factor) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  } else {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
  }
  return font;
}

struct Measure {
  double width = 0;       // pixels at the design size
  double largest = 0;     // the largest factor of the design size at which it still fits
  double room = 0;        // pixels across the text may take at the design size
  bool faceTaken = true;  // false where a style sheet keeps its own face
};

// A face to measure: a family, and for a condensed cut its width.
struct Face {
  QString family;
  int stretch = QFont::Unstretched;
  QString Name() const { return stretch == QFont::Unstretched ? family : family + " Condensed"; }
};

Measure MeasureIn(const Caption& caption, const Face& candidate) {
  const QString& family = candidate.family;
  QWidget* control = caption.control;
  const QFont design = control->font();
  QFont face = design;
  face.setFamily(family);
  face.setStretch(candidate.stretch);
  Measure measure;
  control->setFont(face);
  measure.faceTaken = control->font().family() == family;
  measure.width = QFontMetricsF(control->font()).horizontalAdvance(caption.text);
  double low = 0.5;
  double high = 2.0;
  control->setFont(Scaled(face, low));
  if (!Fits(caption)) {
    high = low;
  } else {
    for (int step = 0; step < 12; ++step) {
      const double middle = (low + high) / 2;
      control->setFont(Scaled(face, middle));
      (Fits(caption) ? low : high) = middle;
    }
  }
  measure.largest = low;
  // The room across: the widest the text may be drawn, at the design size, before it is cut.
  int narrow = 50;
  int wide = 400;
  auto stretched = [&](int stretch) {
    QFont font = face;
    font.setStretch(stretch * candidate.stretch / 100);
    control->setFont(font);
    return QFontMetricsF(control->font()).horizontalAdvance(caption.text);
  };
  stretched(narrow);
  if (!Fits(caption)) {
    measure.room = 0;
  } else {
    while (wide - narrow > 1) {
      const int middle = (narrow + wide) / 2;
      stretched(middle);
      (Fits(caption) ? narrow : wide) = middle;
    }
    measure.room = stretched(narrow);
  }
  control->setFont(design);
  return measure;
}

// Every window of the game with its fixed texts, open while the test looks at them.
class GameWindows {
 public:
  GameWindows() : app_(QString::fromStdString(temp_.Path()), std::make_unique<FakePlatform>()) {
    EXPECT_TRUE(app_.Start());
    Add(app_.Menu(), "menu");
    // A setup window of its own: the program's closes when the game starts.
    setup_ = std::make_unique<SetupWindow>(
        std::make_unique<SelectrealmlingModel>(setupGame_, folder_, platform_, navigator_));
    Add(setup_.get(), "setup");
    QTest::mouseClick(app_.Menu()->findChild<QPushButton*>("NewGame_btn"), Qt::LeftButton);
    SetupWindow* setup = app_.Setup();
    setup->Model().SelectMap(kEurope);
    setup->Model().SetPlayerTicked(0, true);
    setup->Refresh();
    QTest::mouseClick(setup->findChild<QPushButton*>("Start_btn"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GameplayWindow* game = app_.GameWindow();
    auto* tabs = game->findChild<QTabBar*>("TabStrip1");
    for (int tab = 0; tab < tabs->count(); ++tab) tabs->setCurrentIndex(tab);
    Add(game, "game");

    battleGame_.PlayerInfo.RealmlingID = 12;
    battleGame_.InvadingIA = 1;
    battleGame_.IA[1].RealmlingID = 40;
    battleGame_.IA[1].MilitaryUnits = 3;
    battleState_.Scoreboard = {{"Valdoria", "Player1", "120", "-", "Playing"}};
    for (int32_t draw : {2, 1, 2, 3}) chance_.Push(draw);
    battleModel_ = std::make_unique<BattleModel>(battleGame_, battleState_, chance_, folder_);
    battle_ = std::make_unique<BattleWindow>(*battleModel_);
    Add(battle_.get(), "battle");

    scoreboard_ = {{"Valdoria", "Player1", "588", "-", "Playing"}};
    resultModel_ = std::make_unique<GameOverModel>(folder_, platform_, [] {});
    resultModel_->Load(scoreboard_);
    GameResultChoice result;
    ChooseGameResult(result, kVictory);
    resultModel_->SetResult(result);
    result_ = std::make_unique<GameOverWindow>(*resultModel_);
    Add(result_.get(), "result");

    credits_ = std::make_unique<CreditsWindow>(platform_);
    Add(credits_.get(), "credits");
  }

  std::vector<Caption> Captions(const QString& family) const {
    std::vector<Caption> captions;
    for (const auto& [window, name] : windows_) CollectCaptions(window, name, family, captions);
    return captions;
  }

 private:
  void Add(QWidget* window, const char* name) {
    ASSERT_NE(window, nullptr) << name;
    window->show();
    windows_.push_back({window, name});
  }

  TempFolder temp_;
  Application app_;
  FakePlatform platform_;
  DataFolder folder_{temp_.Path()};
  testing::RecordingNavigator navigator_;
  GameWide setupGame_;
  std::unique_ptr<SetupWindow> setup_;
  GameWide battleGame_;
  GameplayState battleState_;
  ScriptedChance chance_;
  std::unique_ptr<BattleModel> battleModel_;
  std::unique_ptr<BattleWindow> battle_;
  std::vector<ScoreRow> scoreboard_;
  std::unique_ptr<GameOverModel> resultModel_;
  std::unique_ptr<GameOverWindow> result_;
  std::unique_ptr<CreditsWindow> credits_;
  std::vector<std::pair<QWidget*, QString>> windows_;
};

TEST(Typeface, TheGameFaceIsCarriedWithTheProgram) {
  const QString family = SerifFamily();  // registers the face on the first call
  EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
  EXPECT_EQ(SerifFamily().toStdString(), "Yrsa");
  // Its own bold face, not letters thickened by the system.
  QFont bold(SerifFamily());
  bold.setBold(true);
  EXPECT_EQ(QFontInfo(bold).styleName().toStdString(), "Bold");
}

// Every letter the game writes in its face is drawn by the face itself, in both weights: the
// built-in realmlings' texts (names with their accents) and the signs the captions use.
TEST(Typeface, TheFaceHasEveryLetterTheGameWrites) {
  QString letters = QStringLiteral("\u00a9\u2026%/!?:;,.-()0123456789");
  for (const BuiltinRealmling& row : BuiltinRealmlings()) {
    for (std::string_view cell : row)
      letters += QString::fromUtf8(cell.data(), qsizetype(cell.size()));
  }
  for (bool bold : {false, true}) {
    QFont font(SerifFamily());
    font.setBold(bold);
    const QFontMetrics metrics(font);
    for (const QChar letter : letters) {
      if (letter.isSpace()) continue;
      EXPECT_TRUE(metrics.inFont(letter))
          << "U+" << std::hex << static_cast<int>(letter.unicode()) << (bold ? " bold" : "");
    }
  }
}

TEST(Typeface, EveryCaptionEntryAndHeaderFitsAtItsDesignSize) {
  GameWindows windows;
  const std::vector<Caption> captions = windows.Captions(SerifFamily());
  std::set<QString> seen;
  for (const Caption& caption : captions) {
    seen.insert(caption.window);
    EXPECT_TRUE(Fits(caption)) << caption.window.toStdString() << " "
                               << NameOf(caption.control).toStdString() << " \""
                               << caption.text.toStdString() << "\" at "
                               << caption.control->font().pointSizeF() << " pt";
  }
  // The walk found the game face where the windows use it.
  for (const char* window : {"menu", "setup", "game", "battle", "result", "credits"}) {
    EXPECT_TRUE(seen.contains(window)) << window;
  }
  EXPECT_GT(captions.size(), 60u);
}

TEST(TypefaceTool, CandidateFacesMeasured) {
  const char* files = std::getenv("VELMORA_FONT_CANDIDATES");
  if (files == nullptr) GTEST_SKIP() << "VELMORA_FONT_CANDIDATES not set";
  std::vector<Face> faces;
  for (const QString& file : QString::fromLocal8Bit(files).split(':', Qt::SkipEmptyParts)) {
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList found = QFontDatabase::applicationFontFamilies(id);
    if (found.isEmpty()) {
      std::printf("cannot load %s\n", qPrintable(file));
      continue;
    }
    // DejaVu's condensed cut shares its family's name.
    Face face{found.front(),
              file.contains("Condensed") ? int(QFont::SemiCondensed) : int(QFont::Unstretched)};
    if (std::none_of(faces.begin(), faces.end(),
                     [&](const Face& f) { return f.Name() == face.Name(); })) {
      faces.push_back(face);
    }
  }
  GameWindows windows;
  const std::vector<Caption> captions = windows.Captions(SerifFamily());
  std::printf("%zu texts in the game face\n", captions.size());
  struct Summary {
    QString family;
    int cut = 0;
    double tightest = 10;
    QString tightestText;
  };
  std::vector<Summary> summaries;
  for (const Face& face : faces) {
    Summary summary;
    summary.family = face.Name();
    std::printf("\n== %s\n", qPrintable(face.Name()));
    std::vector<std::pair<Measure, const Caption*>> rows;
    for (const Caption& caption : captions) rows.push_back({MeasureIn(caption, face), &caption});
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.first.largest < b.first.largest; });
    for (const auto& [measure, caption] : rows) {
      if (measure.largest < 1.0) ++summary.cut;
      if (measure.largest < summary.tightest) {
        summary.tightest = measure.largest;
        summary.tightestText = caption->text;
      }
      std::printf("  %-8s %-28s %-40s %6.1f of %6.1f px  fits to x%.3f%s%s\n",
                  qPrintable(caption->window), qPrintable(NameOf(caption->control)),
                  qPrintable(caption->text.left(40).replace('\n', ' ')), measure.width,
                  measure.room, measure.largest, measure.largest < 1.0 ? "  CUT" : "",
                  measure.faceTaken ? "" : "  (style sheet keeps its face)");
    }
    summaries.push_back(summary);
  }
  std::printf("\n== summary: family, texts cut at the design size, tightest text\n");
  std::sort(summaries.begin(), summaries.end(), [](const Summary& a, const Summary& b) {
    return a.cut != b.cut ? a.cut < b.cut : a.tightest > b.tightest;
  });
  for (const Summary& s : summaries) {
    std::printf("  %-28s cut %2d  tightest x%.3f \"%s\"\n", qPrintable(s.family), s.cut, s.tightest,
                qPrintable(s.tightestText.left(40).replace('\n', ' ')));
  }
}

}  // namespace
}  // namespace velmora
