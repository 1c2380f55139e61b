/*
 * Checks the baker as a whole: how sources become archive entries, what is baked again after a
 * change, and what happens to old archives when sources vanish or have faults. Most tests bake
 * once to fill the cache and the archives, alter a file, and bake again to compare the report or
 * the archives. They depend on the folders lasting from one bake to the next.
 */
#include "BakeFixture.h"
#include "support/EnvironmentChanges.h"

namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

using Baker = BakeFixture;

TEST_F(Baker, MakesAnArchiveOfEachFolderInNaturalOrder) {
    Write("skins/car_1/p10.json", "[10]");
    Write("skins/car_1/p2.json", "[ 2 ]");
    Write("skins/car_1/z/Config/a.b.json", "{}");
    Write("skins/car_1/paint.material.yaml", "red: {gloss: 0.5}\nblue: {}");
    Write("library/a.widget.yaml", "a: {}");
    EXPECT_THAT(BakeCleanly().written, ElementsAre("car_1", "resources"));
    // Numbers compare by value, so p2 precedes p10. A material file gives an entry for each key in
    // the order written, and just the last suffix is cut, which leaves "a.b".
    EXPECT_THAT(EntryNames("car_1"), ElementsAre("p2", "p10", "red.mat", "blue.mat", "z/Config/a.b"));
    // The spaces survive: JSON is stored as it was written.
    EXPECT_EQ(EntryOf("car_1", "p2").bytes, "[ 2 ]");
}

TEST_F(Baker, BakesAgainOnlyWhatAChangeReaches) {
    Write("library/a.widget.yaml", "a: {tag: old}");
    Write("library/b.widget.yaml", "b: {}");
    Write("one/t.template.yaml", "T: {include: a}");
    Write("two/t.template.yaml", "T: {include: b}");
    Write("three/t.template.yaml", "Base: {tag: template}\nT: {include: Base}");
    BakeCleanly();
    const Bake::Report idle = BakeCleanly();
    EXPECT_THAT(idle.compiled, IsEmpty());
    EXPECT_THAT(idle.written, IsEmpty());

    Write("library/a.widget.yaml", "a: {tag: new}");
    const Bake::Report changed = BakeCleanly();
    // The template that includes `b` has no part in the change to `a`.
    EXPECT_THAT(changed.compiled, testing::Not(testing::Contains("two/t.template.yaml")));
    EXPECT_THAT(changed.written, ElementsAre("one"));
    EXPECT_EQ(JsonOf("one", "T.template")["tag"], "new");

    // Until now `T` found `Base` in its own file. The new widget takes precedence, so a cached
    // result must also depend on the library not having had that name.
    Write("library/c.widget.yaml", "Base: {tag: widget}");
    BakeCleanly();
    EXPECT_EQ(JsonOf("three", "T.template")["tag"], "widget");
}

TEST_F(Baker, GivesTheSameBytesEvenWithADamagedCache) {
    Write("ui/a.clip.yaml", "spin: {length: 1}");
    BakeCleanly();
    const std::string first = _folder.Read("archives/ui");
    fs::remove_all(At("archives"));
    // Cuts the last byte off each cache file. Damage like this has to lead to compiling again, not
    // to an error or different bytes.
    for (const auto& file : fs::directory_iterator(At("cache"))) {
        fs::resize_file(file, file.file_size() - 1);
    }
    // A ZIP file stores local time, so another zone would show a date that was not pinned.
    EnvironmentChanges zone;
    zone.Set("TZ", "XYZ-9");
    // The C library does not have to notice a changed TZ until this call.
    tzset();
    EXPECT_THAT(BakeCleanly().compiled, testing::Contains("ui/a.clip.yaml"));
    EXPECT_EQ(_folder.Read("archives/ui"), first);
}

TEST_F(Baker, RemovesOnlyItsOwnOrphans) {
    Write("old.pack/a.json", "1");
    BakeCleanly();
    // An archive the baker made, but under a name it did not give. It has to stay, so the contents
    // alone cannot decide what is an orphan.
    fs::copy_file(At("archives/old.pack"), At("archives/puzzles"));
    _folder.Write("archives/notes", "someone else's");
    fs::remove_all(At("content/old.pack"));
    BakeCleanly();
    EXPECT_FALSE(fs::exists(At("archives/old.pack")));
    EXPECT_TRUE(fs::exists(At("archives/puzzles")));
    EXPECT_TRUE(fs::exists(At("archives/notes")));
}

TEST_F(Baker, ChecksReferencesOfCachedSourcesAndKeepsTheOldArchives) {
    Write("common/a.material.yaml", "red: {}\nblue: {}");
    Write("ui/a.template.yaml", "T:\n  +MeshRenderer:\n    materials:\n      - common:red\n      - common:blue");
    BakeCleanly();
    Write("common/a.material.yaml", "red: {}");
    EXPECT_THAT(TryBake().errors, ElementsAre(ErrorAt("ui/a.template.yaml:5", "'blue'")));
    // The failed bake did not replace the archive, which still has the material that the source
    // lost.
    EXPECT_THAT(EntryNames("common"), testing::Contains("blue.mat"));
}

TEST_F(Baker, ReportsEveryFaultOnce) {
    Write("broken/a.json", "{\n,}");
    Write("library/a.widget.yaml", "w: {+Button: {pressedSprite: ui:red}}");
    Write("library/b.widget.yaml", "w: {}");
    Write("ui/a.material.yaml", "red: {texture: grain}");
    // No error is expected for this texture: the file in `broken` cannot be parsed, and `red` is
    // already reported as a duplicate.
    Write("ui/b.material.yaml", "red: {texture: broken:unknowable}");
    // Both templates include `w`, but its missing sprite is reported once, at the widget.
    Write("ui/c.template.yaml", "A: {include: w}\nB: {include: w, model: car}");
    Write("ui/d.templat.yaml", "");
    EXPECT_THAT(TryBake().errors, testing::UnorderedElementsAre(ErrorAt("broken/a.json:2", "syntax"),
                                                                ErrorAt("library/a.widget.yaml:1", "no sprite 'red'"),
                                                                ErrorAt("library/b.widget.yaml:1", "already defined"),
                                                                ErrorAt("ui/a.material.yaml:1", "no sprite 'grain'"),
                                                                ErrorAt("ui/b.material.yaml:1", "already defined"),
                                                                ErrorAt("ui/c.template.yaml:2", "no mesh 'car'"),
                                                                ErrorAt("ui/d.templat.yaml", "suffix")));
}

}  // namespace
