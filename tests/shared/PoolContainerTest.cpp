// The container of pools: one pool per element type, found again by type, scene-object pools made
// under their parent, and the mistakes of binding caught at start.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/shared/PoolContainer.h"

namespace gravetap::shared {
namespace {

struct Record {
    // The non-zero default shows that pooled records come from the default constructor: reading 7
    // back from a borrowed record can't come from zeroed memory.
    int value = 7;
};
// A second element type gives the container a second key. The last test binds it only with a
// negative count, so there it stays a type without a pool.
struct OtherRecord {};

class Spark final : public engine::Component {};

TEST(PoolContainer, FindsEachPoolByItsElementType) {
    shared::PoolContainer container;
    engine::ObjectPool<Record>& records = container.BindObjectPool<Record>("Records", 3);
    // Nothing is prewarmed and Fixed forbids growth, so the very first Get has nothing to lend and
    // returns null.
    engine::ObjectPool<OtherRecord>& others =
        container.BindObjectPool<OtherRecord>("Others", 0, engine::PoolGrowth::Fixed);

    EXPECT_EQ(&records, &container.GetObjectPool<Record>());
    EXPECT_EQ(&others, &container.GetObjectPool<OtherRecord>());
    EXPECT_EQ(2U, container.Count());
    EXPECT_EQ("Records", records.Name());
    EXPECT_EQ(3U, records.TotalCount()) << "prewarmed";
    EXPECT_EQ(7, records.Get()->value) << "made by the default constructor";
    EXPECT_EQ(nullptr, others.Get()) << "a fixed pool of none gives none";
}

TEST(PoolContainer, MakesSceneObjectsUnderTheParentAndLendsThemActive) {
    engine::Scene scene;
    engine::Transform& parent = scene.CreateObject("Sparks").GetTransform();
    shared::PoolContainer container;
    int made = 0;
    engine::SceneObjectPool<Spark>& sparks = container.BindSceneObjectPool<Spark>(
        "FXObjectsPool.OneRicochetPool",
        [&scene, &made](engine::Transform* under) -> Spark& {
            // Counting inside the factory separates objects made from objects lent: the count is 2
            // after binding, and 3 once a Get finds no waiting object.
            ++made;
            return scene.CreateObject("Spark", under).AddComponent<Spark>();
        },
        parent, 2);

    EXPECT_EQ(&sparks, &container.GetSceneObjectPool<Spark>());
    EXPECT_EQ(2, made);
    ASSERT_EQ(2U, parent.ChildCount());
    EXPECT_FALSE(parent.GetChild(0).Owner().ActiveSelf()) << "waiting objects are inactive";

    Spark* spark = sparks.Get();
    ASSERT_NE(nullptr, spark);
    EXPECT_TRUE(spark->Owner().ActiveInHierarchy());
    // One of the two prewarmed objects is already out. This call takes the last one waiting, and
    // the next has to make the third.
    static_cast<void>(sparks.Get());
    static_cast<void>(sparks.Get());
    EXPECT_EQ(3, made) << "grows by one when empty";
    EXPECT_EQ(3U, parent.ChildCount());
}

TEST(PoolContainer, BindingMistakesAreCaughtAtStart) {
    shared::PoolContainer container;
    static_cast<void>(container.BindObjectPool<Record>("Records", 1));

    // The element type is the key, so a new name doesn't make a second Record pool acceptable.
    EXPECT_THROW(static_cast<void>(container.BindObjectPool<Record>("Records again", 1)), std::logic_error);
    EXPECT_THROW(static_cast<void>(container.GetObjectPool<OtherRecord>()), std::logic_error);
    EXPECT_THROW(static_cast<void>(container.GetSceneObjectPool<Spark>()), std::logic_error);
    // OtherRecord is still unbound here, so the negative count is the only reason to refuse it,
    // and the exception type differs from the one for binding mistakes.
    EXPECT_THROW(static_cast<void>(container.BindObjectPool<OtherRecord>("Others", -1)),
                 std::invalid_argument);
    EXPECT_EQ(1U, container.Count()) << "a refused pool is not bound";
}

}  // namespace
}  // namespace gravetap::shared
