// The gallery of every scene and window, on a small set: one picture of each window.
#include "playtest/gallery.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "engine/run/window_loop.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// UIManager opens a window by name from the template UI/NAME/NAME.
std::set<std::string> WindowTemplates() {
  std::set<std::string> names;
  // A folder counts as a window only if it holds a JSON file of its own name.
  for (const fs::directory_entry& folder : fs::directory_iterator(fs::path(PackagedResourceFolder()) / "UI")) {
    const std::string name = folder.path().filename().string();
    if (fs::exists(folder.path() / (name + ".json"))) names.insert(name);
  }
  return names;
}

TEST(Gallery, TakesEveryWindowWithoutAnError) {
  std::vector<GalleryPicture> firsts;
  std::set<std::string> shown;
  for (GalleryPicture& picture : GalleryPictures()) {
    // The insertion succeeds only for a window's first picture. The empty name is tested before
    // it, so that it never enters the set compared below.
    if (!picture.window.empty() && shown.insert(picture.window).second) firsts.push_back(std::move(picture));
  }
  // Fails both for a template without a picture and for a picture whose window has no template,
  // before any picture is taken.
  ASSERT_EQ(shown, WindowTemplates()) << "each window needs a picture in the gallery";

  const TemporaryFolder folder;
  std::ostringstream report;
  EXPECT_EQ(TakeGallery({}, folder.Path(), firsts, report), 0) << report.str();
  for (const GalleryPicture& picture : firsts) {
    // A missing file fails here too, since file_size throws for it.
    EXPECT_GT(fs::file_size(fs::path(folder.Path()) / (picture.file + ".png")), 0) << picture.file;
  }
}

TEST(Gallery, ReportsAPictureThatCannotBeStagedAndTakesTheRest) {
  // The picture that works comes last, so it is written only if the run goes on after both
  // failures.
  const std::vector<GalleryPicture> pictures{
      {"wrong-window", "SettingWindow", [](GameDriver& game) { game.Open("RateUsWindow"); }},
      {"thrown", "", [](GameDriver& game) { game.Fail("no way there"); }},
      {"splash", "", [](GameDriver& game) { game.HoldBoot(); }},
  };
  const TemporaryFolder folder;
  std::ostringstream report;
  EXPECT_EQ(TakeGallery({}, folder.Path(), pictures, report), 2);
  EXPECT_THAT(report.str(), testing::HasSubstr("wrong-window: RateUsWindow is on top instead of SettingWindow"));
  EXPECT_THAT(report.str(), testing::HasSubstr("thrown: no way there"));
  // A file left here would show RateUsWindow under a name meant for another window.
  EXPECT_FALSE(fs::exists(fs::path(folder.Path()) / "wrong-window.png"));
  EXPECT_TRUE(fs::exists(fs::path(folder.Path()) / "splash.png"));
}

}  // namespace
}  // namespace qm
