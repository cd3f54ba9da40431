// Draws templates and rigs without the game, as a still or as a strip of frames, for whoever is making them.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/draw/camera.h"
#include "engine/motion/skeleton.h"
#include "engine/run/window_loop.h"
#include "engine/ui/image.h"
#include "playtest/driver.h"

namespace qm {
namespace {

// The choices from the command line. Each subject gets a row and each frame a column, so the
// picture is cell.x * frames wide and cell.y * subjects high.
struct Sheet {
  std::vector<std::string> subjects;
  int frames = 1;
  float seconds = 1;
  Vec2 cell = kDesignScreen;
  float scale = 1;
  bool world = false;
  std::string background = "#3D3A72";
};

// subject is a template or a rig, with ":animation" after it if one is to play.
void Place(const std::string& subject, const Ref<SceneObject>& parent) {
  // "hero:run" splits into the path "hero" and the animation "run". Without a colon, substr(0,
  // npos) keeps the whole subject as the path.
  const size_t colon = subject.find(':');
  const std::string path = subject.substr(0, colon);
  // A template wins over a rig of the same path. Otherwise a bare object is made, and it gets its
  // Skeleton on the next line.
  const Ref<SceneObject> object = FindTemplate(path) ? Instantiate(path, parent) : SceneObject::Create(path, parent);
  if (!FindTemplate(path)) object->Add<Skeleton>()->SetRig(path);
  if (colon != std::string::npos) object->FindInChildren<Skeleton>()->Play(subject.substr(colon + 1));
}

// Later frames of a strip are copies that were started earlier.
void Draw(const Sheet& sheet, const std::string& file) {
  const Vec2 size = sheet.cell * Vec2(sheet.frames, sheet.subjects.size());
  GameSetup setup;
  setup.components.skipsUnknown = true;
  Driver driver({.size = size}, setup);
  // Half the sheet's height in world units, so that the view is exactly as high as the picture.
  SceneObject::Create("Camera")->Add<Camera>()->SetHalfHeight(size.y / 2 / kPixelsPerUnit);

  // Needed with --world too: the cells then have no parent, but the backdrop still hangs on the
  // canvas.
  const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->Add<Canvas>();
  const Ref<SceneObject> backdrop = SceneObject::Create("Backdrop", canvas);
  backdrop->SetSize(canvas->Size());
  backdrop->SetOrder(-1000);
  // A colour that can't be parsed gives black, not an error.
  backdrop->Add<Image>()->SetColor(Color::Parse(sheet.background).value_or(kBlack));

  // The rightmost column is placed first and so ages longest. With 4 frames and 1 second, each
  // wait is 0.25: frame 3 ends at 1 second and frame 0 at 0.25. Counting upwards would run the
  // strip backwards.
  for (int frame = sheet.frames - 1; frame >= 0; --frame) {
    for (size_t row = 0; row < sheet.subjects.size(); ++row) {
      const Ref<SceneObject> cell = SceneObject::Create("Cell", sheet.world ? nullptr : canvas);
      // Measured from the middle of the sheet. With two frames of 720 pixels, the centres lie at
      // 360 - 720 = -360 and 1080 - 720 = 360. The next line negates y, because rows count
      // downwards.
      const Vec2 centre = sheet.cell * (Vec2(frame, row) + 0.5f) - size / 2.f;
      cell->SetWorldPosition(Vec2(centre.x, -centre.y) / kPixelsPerUnit);
      cell->SetScale(sheet.scale * (sheet.world ? 1 : Env().screen.y / size.y));
      // Divided by the magnification that SetScale applies, so the cell still fills its place: at
      // scale 2, a 720 pixel cell is 360 wide inside.
      cell->SetSize(sheet.cell / sheet.scale);
      Place(sheet.subjects[row], cell);
    }
    driver.Wait(sheet.seconds / static_cast<float>(sheet.frames));
  }
  driver.Screenshot(file);
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) try {
  qm::Sheet sheet;
  std::string file;
  std::string cell = "720x1280";
  CLI::App app("Draws templates and rigs, a row each", "preview");
  app.add_option("FILE", file, "The PNG to write")->required();
  app.add_option("SUBJECT", sheet.subjects, "A template or rig, optionally followed by :ANIMATION")->required();
  app.add_option("--frames", sheet.frames, "Frames in each row")->check(CLI::Range(1, 40));
  app.add_option("--seconds", sheet.seconds, "The age of the last frame");
  app.add_option("--cell", cell, "The size of one frame")->type_name("WxH");
  app.add_option("--scale", sheet.scale, "Magnification")->check(CLI::PositiveNumber);
  app.add_flag("--world", sheet.world, "Place it in the world, where a unit is 100 pixels, instead of on a canvas");
  app.add_option("--background", sheet.background, "The colour behind it")->type_name("#RRGGBB");
  // On a bad option or --help this macro returns from main itself, so the catch below sees only
  // what is thrown later, by ParseSize or Draw.
  CLI11_PARSE(app, argc, argv);
  sheet.cell = qm::ParseSize(cell);
  qm::Draw(sheet, file);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "preview: {}\n", error.what());
  return EXIT_FAILURE;
}
