// Writes every symbol table and SVG picture under assets/: the shell's folder and,
// for each level, its title menu, heads-up display, gallery scroll, buttons, ending
// and the pictures of its bodies, drawn from the level's own polygons.
//
// Usage: zelvo-make-art [assets-folder]   (default: the assets/ beside tools/)
// The output depends on nothing but these sources and the level data, so running it
// again rewrites the same bytes; stale .svg files of a folder are removed.
//
// Where to find a picture: Scenery (palettes, the dusk scene), Blocks and FigurePieces
// (the pictures of bodies), Figure (the assembled figure), Buttons (buttons, boards),
// Hud (the heads-up display), Scroll (the gallery scroll), LevelScreens (the rest of a
// level's screens), Shell (the shell's screens); Svg and Lettering draw for them all.
#include <filesystem>
#include <iostream>

#include "levels/Levels.h"
#include "platform/process/Start.h"
#include "tools/art/LevelScreens.h"
#include "tools/art/Shell.h"

int main(int argc, char** argv) {
    zelvo::openStandardStreams();
    namespace fs = std::filesystem;
    fs::path root =
        argc > 1 ? fs::path(argv[1]) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    const zelvo::LevelData* levels[] = {&zelvo::level1Data(), &zelvo::level2Data(), &zelvo::level3Data(),
                                        &zelvo::level4Data(), &zelvo::level5Data(), &zelvo::level6Data(),
                                        &zelvo::level7Data()};
    try {
        art::Folder shell{root / "Shell", {}};
        art::writeShell(shell);
        for (const zelvo::LevelData* L : levels) {
            const std::string name = "Zelvo" + std::to_string(L->levelNumber);
            art::Folder f{root / name, {}};
            art::writeLevel(f, *L);
            std::cout << name << ": " << f.written.size() << " files\n";
        }
        std::cout << "Shell: " << shell.written.size() << " files in " << root.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "zelvo-make-art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
