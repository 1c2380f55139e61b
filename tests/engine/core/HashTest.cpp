#include <gmock/gmock.h>

#include "engine/core/Guid.h"
#include "engine/core/Hash.h"

namespace {

using namespace Engine;

TEST(Hash, MatchesPublishedValues) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926U);
    EXPECT_EQ(Hash128::Compute("").ToString(), "99aa06d3014798d86001c324468d497f");
}

TEST(Hash, ParsesExactly32HexadecimalDigits) {
    EXPECT_EQ(Hash128::Parse("00AB06d3014798d80001c324468d497F")->ToString(), "00ab06d3014798d80001c324468d497f");
    const std::string digits(31, '1');
    for (const std::string& text : {std::string(), digits, digits + "11", digits + "g", "-" + digits, " " + digits,
                                    "../" + digits.substr(2), "0x" + digits.substr(1)}) {
        EXPECT_FALSE(Hash128::Parse(text)) << text;
    }
}

TEST(Guid, IsARandomUuid) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
