/*
 * Parses short YAML texts and compares them as compact JSON, which shows types and key order at
 * once, or checks the line named by an error.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/Yaml.h"

namespace {

std::string AsJson(const std::string& yaml) {
    return Bake::ParseYaml(yaml, "a.yaml").ToJson().dump();
}

TEST(Yaml, TypesOnlyPlainScalars) {
    // Quotes always make a text. Unquoted no, on, nan and 1.2.3 stay texts too, and 1e3 stays a
    // floating-point number.
    EXPECT_EQ(AsJson(R"([1, -2.5, +3, .5, 1e3, true, null, ~, "1", 'true', "null", no, on, nan, 1.2.3, e, ""])"),
              R"([1,-2.5,3,0.5,1000.0,true,null,null,"1","true","null","no","on","nan","1.2.3","e",""])");
}

TEST(Yaml, OwnKeysWinOverMergedOnes) {
    // The map's own z wins, and y comes from the first map in the list. Top-level keys with a
    // leading dot are left out.
    EXPECT_EQ(AsJson(".a: &a {x: 1, y: 1}\n.b: &b {y: 2, z: 2, w: 2}\nc: {x: 0, <<: [*a, *b], z: 3}"),
              R"({"c":{"x":0,"y":1,"z":3,"w":2}})");
}

TEST(Yaml, NamesTheLineOfAFault) {
    for (const char* yaml : {"a: 1\na: 2", "a: 1\nb: ]", "a: 1\nb: &b {c: *b}", "a: 1\nb: {{c}: 1}"}) {
        EXPECT_THAT([&] { AsJson(yaml); }, testing::ThrowsMessage<Bake::Error>(testing::StartsWith("a.yaml:2: ")))
            << yaml;
    }
}

TEST(Yaml, SubstitutesWholeValuesAndPartsOfTexts) {
    const Bake::Node parameters = Bake::ParseYaml("{size: [1, 2], n: 3, none: null}", "a.yaml");
    const Bake::Node body =
        Bake::ParseYaml(R"({a: $size, "b${n}": "x${n}y", c: "x${none}", d: $0.99, e: $$n})", "a.yaml");
    // A value that is only $size keeps its list, while a null inside a text makes the whole value
    // null.
    EXPECT_EQ(Substitute(body, parameters).ToJson().dump(), R"({"a":[1,2],"b3":"x3y","c":null,"d":"$0.99","e":"$n"})");
}

}  // namespace
