/*
 * Checks a fixed-length row of references to sequences, whose slots start empty, accept a pointer
 * and read as empty again once the world destroys the object.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "src/visual/multi_dimensional_sprite_array.h"

namespace {

TEST(MultiDimensionalSpriteArray, HoldsSequencesByIndexAndRefusesOutsideIndexes) {
    engine::World world;
    VimoUtils::Visual::MultiDimensionalSpriteArray row(2);
    auto& sequence = world.createObject("digit").addComponent<VimoUtils::Visual::ObjectSequence>();
    row[1] = &sequence;
    EXPECT_EQ(row.Length(), 2);
    EXPECT_FALSE(row[0]);
    EXPECT_EQ(row[1].get(), &sequence);
    // Length 2 allows indexes 0 and 1.
    EXPECT_THROW(row[2], std::exception);
    world.destroyImmediate(sequence.gameObject());
    EXPECT_FALSE(row[1]);  // a destroyed sequence reads as empty
}

}  // namespace
