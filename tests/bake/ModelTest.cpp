/*
 * Bakes model recipes and checks the decoded meshes by properties that do not depend on vertex
 * order where possible: volume, bounds, triangle counts and colours. Build handles a single
 * recipe, while tests with several files write them, bake, and fetch results through Mesh. Volume
 * and ExpectBounds serve the tables of cases, and the later tests cover randomness, names and
 * palettes, slots, decals, hidden triangles, faults and damaged data.
 */
#include <fmt/format.h>

#include "BakeFixture.h"
#include "engine/assets/MeshData.h"

namespace {

using Engine::MeshData;
using Engine::MeshVertex;
using Engine::Vec3;
using testing::ElementsAre;

constexpr float PI = 3.14159F;

class ModelTest : public BakeFixture {
protected:
    MeshData Mesh(const std::string& name) const { return MeshData::Decode(EntryOf("a", name + ".mesh").bytes); }

    // Overwrites the same source on each call, so a test can bake one recipe after another. The
    // recipe follows "m: " on one line or as an indented block.
    MeshData Build(const std::string& model) const {
        Write("a/a.model.yaml", "m: " + model);
        BakeCleanly();
        return Mesh("m");
    }
};

/// Positive when the fronts wind clockwise from outside. Every normal must lie on its triangle's front.
float Volume(const MeshData& mesh) {
    float volume = 0;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[first + index]]; };
        // The cross product is twice the triangle's area long, so its dot product with an offset,
        // divided by 6, is the signed volume of a tetrahedron. Over a closed mesh these add up to
        // its volume, whatever point they are measured from.
        const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(glm::dot(front, corner(0).normal), 0);
        // Measured from a point off every plane of symmetry, so that a hole shows.
        volume += glm::dot(front, corner(0).position - Vec3(3, 5, 7)) / 6;
    }
    return volume;
}

void ExpectBounds(const MeshData& mesh, Vec3 min, Vec3 max) {
    EXPECT_LT(glm::distance(mesh.bounds.min, min) + glm::distance(mesh.bounds.max, max), 1e-3F)
        << fmt::format("{} {} {} to {} {} {}", mesh.bounds.min.x, mesh.bounds.min.y, mesh.bounds.min.z,
                       mesh.bounds.max.x, mesh.bounds.max.y, mesh.bounds.max.z);
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow from geometry. The tapered box is a pyramid, 2 * 2 * 3 / 3 = 4, which
    // shear does not change. The tube has 2 + 2 of straight length and a quarter circle of radius
    // 2, so 4 + PI, times a section of PI / 4. The two L-shaped outlines run in opposite
    // directions, and both must face outwards.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, bevel: 1, steps: 16}", PI * 4 / 3},
        {"{box: [2, 3, 2], taper: 0, shear: [1, 0]}", 4},
        {"{box: 1, at: [1, 0, 0], scale: [1, -1, 1], mirror: [x, z]}", 4},
        {"{cylinder: [1, 2], sides: 64, axis: x, arc: 270}", PI * 1.5F},
        {"{cone: [1, 3], sides: 64, axis: z}", PI},
        {"{sphere: [1, 2, 3], sides: 64}", PI * 8},
        {"{dome: 1, sides: 64}", PI * 2 / 3},
        {"{blob: 1, detail: 4, lumps: 0}", PI * 4 / 3},
        {"{torus: [2, 0.5], sides: 64, rings: 64, arc: 180}", PI * PI / 2},
        {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1]], closed: true, sides: 64}", PI * 3},
        {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 6},
        {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 2, axis: z}", 6},
        {"{loft: [[3, 0, 0, 0], [0, 2, -1, 1]], axis: z}", 4},
        {"{tube: [[0, 0, 0], [0, 4, 0], [4, 4, 0]], round: 2, steps: 32, radius: 0.5, sides: 64}", (4 + PI) * PI / 4},
        {"{roof: [4, 1, 2], ridge: z}", 4},
        {"{roof: [4, 1, 2], thickness: 0.25}", 2},
    };
    for (const auto& [model, volume] : cases) {
        SCOPED_TRACE(model);
        // One percent leaves room for flat facets in place of curves.
        EXPECT_NEAR(Volume(Build(model)), volume, volume / 100);
    }
}

TEST_F(ModelTest, PlacesShapes) {
    // A box stands on its base, so its y starts at 0. Scale comes before turn and turn before
    // place: in the first case depth 2 becomes 4, turns onto x, and then spans 8 to 12. In the
    // fourth, `k < 2` drops the copy at z = 4, so z ends at 2 + 1 = 3. In the last, a is 14 and b
    // is 4 - 1 - 1 = 2.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"{box: [1, 1, 2], scale: [1, 1, 2], turn: 90, at: [10, 0, 0]}", {8, 0, -0.5F}, {12, 1, 0.5F}},
        {"{shapes: [{box: 2, at: [0, 0, 5]}], turn: 90}", {4, 0, -1}, {6, 2, 1}},
        {"{box: [2, i + 1, 2], repeat: {count: 3, step: [4, 0, 0], center: true}}", {-5, 0, -1}, {5, 3, 1}},
        {"{box: 2, repeat: {count: [2, 1, 3], step: 2}, if: k < 2}", {-1, 0, -1}, {3, 2, 3}},
        {"{box: 2, repeat: {ring: 2, radius: 5, arc: 90}}", {-1, 0, -1}, {6, 2, 6}},
        {"{box: [2, it.1, 2], each: [[0, 1], [4, 3]], at: [it.x, 0, 0]}", {-1, 0, -1}, {5, 3, 1}},
        {"{polygon: [[0, 0], [2, 0], [0, 1]], face: left}", {0, 0, 0}, {0, 1, 2}},
        {"{let: {a: 2 + 3*4, b: 'max(a % 5, -1) - 1 - 1'}, box: [b, a/(3 + 4), 2]}", {-1, 0, -1}, {1, 2, 1}},
    };
    for (const auto& [model, min, max] : cases) {
        SCOPED_TRACE(model);
        ExpectBounds(Build(model), min, max);
    }
}

TEST_F(ModelTest, ScatterKeepsItsGapAndItsSeed) {
    const std::string specks = "{quad: 0.01, seed: 4, scatter: {count: 20, area: 10, gap: 1, avoid: [[0, 0, 4, 4]]}}";
    const MeshData mesh = Build(specks);
    ASSERT_EQ(mesh.TriangleCount(), 40);
    for (const MeshVertex& vertex : mesh.vertices) {
        // The avoided square reaches 2 from the centre and a speck 0.005 from its own, which 1.98
        // allows for.
        EXPECT_GT(std::max(std::abs(vertex.position.x), std::abs(vertex.position.z)), 1.98F);
        const auto isNear = [&](const MeshVertex& other) {
            return glm::distance(vertex.position, other.position) < 0.98F;
        };
        // The four are the corners of the vertex's own speck, itself included. Any more would mean
        // a speck within the gap.
        EXPECT_EQ(std::ranges::count_if(mesh.vertices, isNear), 4);
    }
    // The seed fixes the result, so coming second in a list must not move the specks.
    EXPECT_EQ(Build("[[], " + specks + "]").vertices, mesh.vertices);
}

TEST_F(ModelTest, EachPointOfAtHasItsOwnChance) {
    const MeshData mesh = Build(R"yaml({quad: "rand(1, 2)", let: {x: 10}, at: [[-x, 0, 0], [x, 0, 0]]})yaml");
    ASSERT_EQ(mesh.TriangleCount(), 4);
    EXPECT_LT(mesh.bounds.min.x, -10);
    EXPECT_GT(mesh.bounds.max.x, 10);
    // With one shared draw the two quads would be mirror images and these sides equal.
    EXPECT_NE(-mesh.bounds.min.x, mesh.bounds.max.x);
}

TEST_F(ModelTest, PartsTakeParametersAndTheNearestPalette) {
    Write("library/palette.model.yaml", "palette: {ink: '#0000FF', tall: 3}");
    Write("library/parts.model.yaml", "post: {params: {h: 1, w: h*2}, box: [w, h, w], color: ink}");
    Write("b/b.model.yaml", "palette: {ink: '#00FF00'}\npost_2: {box: 1, color: ink}");
    Write("a/a.model.yaml", R"(
palette: {ink: "#FF0000"}
_hidden: {use: post, h: tall}
own: {box: 1, color: ink*0.2, glow: 1}
part: {use: _hidden}
far_${k}: {for: {k: {from: 1, to: 2}}, let: {two: 1 + 1}, use: "b:post_${two}", scale: k})");
    BakeCleanly();

    // A name with a leading underscore can be used by other models but gives no mesh.
    EXPECT_THAT(EntryNames("a"), ElementsAre("own.mesh", "part.mesh", "far_1.mesh", "far_2.mesh"));
    // 255 * 0.2 is 51, and full glow is stored as 0 in the fourth channel.
    EXPECT_THAT(Mesh("own").vertices[0].color, ElementsAre(51, 0, 0, 0));
    // `ink` is looked up where the shape is written, so `post` takes the library's blue and not
    // the red of the file that uses it.
    EXPECT_THAT(Mesh("part").vertices[0].color, ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(Mesh("far_2").vertices[0].color, ElementsAre(0, 255, 0, 255));
    // `h` is `tall`, which is 3, and `w` follows as 6, so the box reaches 3 to either side.
    ExpectBounds(Mesh("part"), {-3, 0, -3}, {3, 3, 3});

    // No file in `a` changes, yet its mesh depends on the library's palette and has to be baked
    // again.
    Write("library/palette.model.yaml", "palette: {ink: '#0000FF', tall: 4}");
    BakeCleanly();
    EXPECT_EQ(Mesh("part").bounds.max.y, 4);
}

TEST_F(ModelTest, SlotsBecomeSubmeshesUnlessFlattened) {
    Write("a/a.model.yaml", R"(
car:
  slots: {body: {color: "#FF0000", glossiness: 0.5}}
  shapes: [{quad: 1}, {box: 1, slot: body}, {quad: 2, color: "#123456"}]
blue: {use: car, slots: {body: "#0000FF"}}
flat: {use: car, flatten: true})");
    BakeCleanly();

    // The two quads share the first 12 indices although the box stands between them in the recipe.
    // The override changes the slot's colour and keeps its glossiness.
    EXPECT_THAT(Mesh("blue").submeshes,
                ElementsAre(Engine::Submesh{0, 12, {"main"}}, Engine::Submesh{12, 36, {"body", {0, 0, 1}, 0.5F}}));
    const MeshData flat = Mesh("flat");
    ASSERT_EQ(flat.submeshes.size(), 1);
    // Index 6 is the first after the quad's two triangles, so it belongs to the box, whose slot
    // colour is now in its vertices.
    EXPECT_THAT(flat.vertices[flat.indices[6]].color, ElementsAre(255, 0, 0, 255));
}

TEST_F(ModelTest, DecalsFollowTheirHostAndStack) {
    const MeshData mesh = Build(R"(
  roof: [2, 1, 2]
  decals:
    - {quad: [9, 0.5], face: front, at: [0, 0.5, 70], color: "#FF0000"}
    - {quad: 0.2, at: [0, 0, 0.5], color: "#00FF00"})");

    EXPECT_EQ(mesh.TriangleCount(), 8 + 2 + 2);
    // The first decal is 9 wide but is cut to the roof, which ends at x = 1.
    EXPECT_NEAR(mesh.bounds.max.x, 1, 1e-4F);
    for (const MeshVertex& vertex : mesh.vertices) {
        // Both decals lack blue, so this passes over the roof's own vertices.
        if (vertex.color[2] != 0) continue;
        // The front slope is the plane y + z = 1, and dividing by the root of 2 gives the distance
        // from it. The second decal lies one more step of 0.008 out, which keeps the two from
        // coinciding.
        const float aboveSlope = (vertex.position.y + vertex.position.z - 1) / std::sqrt(2.0F);
        EXPECT_NEAR(aboveSlope, vertex.color[0] != 0 ? 0.008F : 0.016F, 1e-4F);
    }
}

TEST_F(ModelTest, SavesOnlyTrianglesThatAreNeverSeen) {
    EXPECT_EQ(Build("{box: 1, drop: [bottom, sides]}").TriangleCount(), 6);
    // The small box is wholly inside and vanishes, and the big one loses its bottom: 12 - 2 = 10.
    EXPECT_EQ(Build("{cull: true, shapes: [{box: 3}, {box: 1, at: [0, 1, 0]}]}").TriangleCount(), 10);
    // The inner box sticks out by 0.2, so its partly hidden sides stay. Just the two bottoms go:
    // 24 - 4 = 20.
    EXPECT_EQ(Build("{cull: true, shapes: [{box: 3}, {box: [1, 3.2, 1]}]}").TriangleCount(), 20);
}

TEST_F(ModelTest, OcclusionDarkensTheFootOfAWall) {
    for (const MeshVertex& vertex : Build("{box: 3, ao: 0.8, drop: bottom}").vertices) {
        // 153 is 255 * (1 - 0.8 / 2), half of the full strength at the foot.
        EXPECT_NEAR(vertex.color[0], vertex.position.y > 0 ? 255 : 153, 12);
    }
}

TEST_F(ModelTest, NamesTheLineOfEachFault) {
    Write("a/a.model.yaml", R"(a: {box: 1, bevle: 0.1}
b: {box: [1, hieght, 1]}
c: {use: nothing}
d: {use: d}
e: {box: 1, budget: 11}
f: {box: [1, 2]}
g: {box: 1/0}
h: {box: 1, color: 3}
i: {box: loop}
j: {box: 1, at: [rand(1, 2), 0]}
palette: {loop: loop + 1})");
    const auto at = [](int line, const char* words) { return ErrorAt(fmt::format("a/a.model.yaml:{}", line), words); };
    EXPECT_THAT(TryBake().errors, testing::UnorderedElementsAre(at(1, "'bevle'"), at(2, "'hieght'"), at(3, "'nothing'"),
                                                                at(4, "uses itself"), at(5, "12 triangles"),
                                                                at(6, "3 numbers"), at(7, "finite"), at(8, "a colour"),
                                                                at(11, "defined by itself"), at(10, "quote")));
}

TEST_F(ModelTest, ADamagedMeshIsRefused) {
    MeshData mesh = Build("{quad: 1}");
    const std::string bytes = mesh.Encode();
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(MeshData::Decode(bytes.substr(0, length)), std::runtime_error);
    }
    // Six indices starting at 3 would run past the end of the list.
    mesh.submeshes[0].firstIndex = 3;
    EXPECT_THROW(MeshData::Decode(mesh.Encode()), std::runtime_error);
    // Restored, so that the next refusal can come from the vertex index alone: a quad has vertices
    // 0 to 3.
    mesh.submeshes[0].firstIndex = 0;
    mesh.indices[0] = 4;
    EXPECT_THROW(MeshData::Decode(mesh.Encode()), std::runtime_error);
}

}  // namespace
