/*
 * Builds a face out of one picture object per state and lets an animator choose which of them
 * shows. The pictures become children of the head and entries of its ObjectSequence, in the order
 * of the states; AnimatorLooks gets the animator, the sequence and the table that maps a state's
 * name to an entry number. The caller gets the animator back, to play states by name.
 */
#include "content/demo/games/letters/kavo_head.h"

#include "content/demo/games/animator_looks.h"
#include "content/demo/pictures/picture_library.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/animator.h"
#include "engine/render/sprite_renderer.h"
#include "src/visual/object_sequence.h"

namespace demo::games::letters {

engine::Animator& kavoHead(engine::World& world, const std::string& name, engine::Vec3 position, float height,
                           std::span<const KavoState> states, engine::Transform* parent, int order) {
    engine::GameObject& head = world.createObject(name, parent);
    head.setActive(false);  // wired before it wakes
    head.transform().setLocalPosition(position);
    auto& looks = head.addComponent<VimoUtils::Visual::ObjectSequence>();
    auto& animator = head.addComponent<engine::Animator>();
    auto& mood = head.addComponent<AnimatorLooks>();
    for (std::size_t i = 0; i < states.size(); ++i) {
        const KavoState& s = states[i];
        engine::SpriteRenderer& face =
            pictures::pictureObject(world, s.face, name + std::string(s.state), {}, height, &head.transform(), order);
        looks.children.emplace_back(face.gameObject());
        animator.addState(s.state, s.seconds, i == 0);
        // i is also the face's index in looks.children, filled in the same pass, so the third
        // state maps to 2. The first state gets no entry.
        if (i > 0) mood.stateLooks.emplace_back(s.state, static_cast<int>(i));
    }
    if (!states.empty()) animator.setDefaultState(states.front().state);
    mood.animator = &animator;
    mood.looks = &looks;
    head.setActive(true);
    return animator;
}

}  // namespace demo::games::letters
