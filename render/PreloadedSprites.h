#pragma once

#include <cstdint>

namespace Vermora::Render
{
// The sprite ids every view draws with (0 = no sprite), filled by the loading tasks and by the loading and
// launch screens; a field written twice keeps the later id. Fields are named after their sprites.
struct PreloadedSprites
{
    // Worms by colour (0 black, 1 green, 2 red).
    int32_t WormHeadSprites[3][5];       // stain level 0 the clean head, 1 to 4 the stained heads
    int32_t WormJawSprites[3][4][5];     // jaw (left big, right big, left small, right small), stain level
    int32_t WormSegmentSprites[3];
    int32_t WormTaleSprites[3];
    int32_t EggSprites[3];               // white, green, red
    int32_t BrokenEggSprites[3];
    int32_t PuddleSprites[8];
    int32_t SplatSprites[8];
    int32_t StainSprites[5];
    int32_t DustSprites[4];
    int32_t VaporSprites[4];
    int32_t NoiseTextures[3];
    int32_t HumidifierSprites[4];        // side 0 top, 1 bottom, 2 left, 3 right
    int32_t RampLampSprites[4];          // same sides
    int32_t RampBorderSprites[6];        // border kind; kind 0 has no sprite
    // Direction 0 up right, 1 down left, 2 up left, 3 down right.
    int32_t LampHeadSprites[4];
    int32_t LampLightSprites[4];
    int32_t LampShadowSprites[4];
    int32_t LampBaseSprites[4];
    int32_t FloorHumidifierSprites[4];
    int32_t DisplaySprites[3][3];        // column (left, middle, right) by row (top, middle, bottom)
    int32_t DisplayShadowSprites[3][3];
    int32_t FlyShadowSprites[3];
    int32_t FlyFadedShadowSprites[3];
    int32_t LiveTreeSprites[3];
    int32_t DryTreeSprites[3];
    int32_t TreeLeavesSprites[4];
    int32_t LiveTreeShadowSprites[3];
    int32_t DryTreeShadowSprites[3];
    int32_t LanguageSprites[7];          // rus, eng, spa, ita, por, ukr, cze
    int32_t EditorIconSprites[91];
    int32_t PersonEmotionSprites[3][5][4]; // person (prof, jeka, shpilka), emotion, size (10%, 13%, 18%, 22%)
    int32_t PersonBodySprites[3][4];

    // Creatures.
    int32_t blob, redberry, blackberry;
    int32_t green_aphid, green_aphid_bleat, red_aphid, red_aphid_bleat, white_aphid, white_aphid_bleat;
    int32_t red_bug_body, red_bug_head, red_bug_mustache_left, red_bug_mustache_right;
    int32_t green_bug_body, green_bug_head, green_bug_head_angry, green_bug_jaw_left, green_bug_jaw_right;
    int32_t larva_head, larva_segment, larva_tale;
    int32_t firebug_head, firebug_mustache_left, firebug_mustache_right, firebug_body, firebug_body_light,
        firebug_sherd_left, firebug_sherd_right, firebug_wing_left, firebug_wing_right;
    int32_t flea, flea_bleat;
    int32_t fly_head, fly_body, fly_left_wing, fly_right_wing, fly_nose, fly_wings_1, fly_wings_2;
    int32_t drop, blob_drop;

    // Constructions and masks.
    int32_t feeder_aphid_sign, feeder_green_bug_sign, feeder_red_bug_sign, feeder_flea_sign, feeder_lamp_light,
        feeder_top, feeder_glass, feeder_shadow;
    int32_t display_stand_top, display_stand_bottom, display_logo;
    int32_t sprayer;
    int32_t feeder_blinks_mask, floor_tube_vertical_mask, floor_tube_horizontal_mask, floor_reel_mask;

    // Top shadows.
    int32_t display_stand_top_shadow, display_stand_bottom_shadow, lamp_bar_shadow, flea_shadow, flea_faded_shadow;

    // Ramp.
    int32_t lamp_light, humidifier_light;

    // Loose textures and the preloaded light.
    int32_t light, blink_soft, blink_sharp, reflection, metall_plate, rusty_metall_plate, puddle, glass;

    // Decals.
    int32_t tree_pot, mount;
    int32_t ventipane_back, ventipane_door, ventipane_top, ventipane_light, rusty_ventipane_back,
        rusty_ventipane_door, rusty_ventipane_top, rusty_ventipane_light;
    int32_t top_leaves, bottom_leaves;
    int32_t display_base_top, display_base_bottom;
    int32_t floor_tube_vertical, floor_tube_horizontal, rusty_floor_tube_vertical, rusty_floor_tube_horizontal,
        floor_tube_vertical_glass, floor_tube_horizontal_glass, floor_reel_body, floor_reel_rotor,
        rusty_floor_reel_body, rusty_floor_reel_rotor, floor_reel_glass;

    // Interface: the size triples of the gui set.
    int32_t worm_empty_big, worm_big, worm_empty_medium, worm_medium, worm_empty_small, worm_small;
    int32_t strip_empty_big, strip_big, strip_empty_medium, strip_medium, strip_empty_small, strip_small;
    int32_t help_arrow_ring_big, help_arrow_ring_medium, help_arrow_ring_small;
    int32_t help_arrow_left_big, help_arrow_left_medium, help_arrow_left_small;
    int32_t help_arrow_right_big, help_arrow_right_medium, help_arrow_right_small;
    int32_t hbar_frame_left_small, hbar_frame_middle_small, hbar_frame_right_small, hbar_frame_left_medium,
        hbar_frame_middle_medium, hbar_frame_right_medium, hbar_frame_left_big, hbar_frame_middle_big,
        hbar_frame_right_big;
    int32_t vbar_frame_top_small, vbar_frame_middle_small, vbar_frame_bottom_small, vbar_frame_top_medium,
        vbar_frame_middle_medium, vbar_frame_bottom_medium, vbar_frame_top_big, vbar_frame_middle_big,
        vbar_frame_bottom_big;
    int32_t egg_frame_big, egg_big, egg_frame_medium, egg_medium, egg_frame_small, egg_small;
    int32_t timer_big, timer_medium, timer_small;
    // Interface singles; white_pixel is also filled by the loading and launch screens.
    int32_t dash, dot, white_pixel, hint_cirle, key, long_key, key_arrow, mouse, mouse_left_button,
        mouse_right_button, gamepad, gamepad_lt, gamepad_rt, gamepad_stick, gamepad_button, track_arrow,
        track_arrow_frame, track_point, direction_arrow, corner, greenlight_banner;

    // Editor singles.
    int32_t button_frame, button_middle, item_frame, item_middle, object_frame, object_middle, speed_arrow;

    // Dialogues: size triples (the egg triple is the dialogues set's own) and singles.
    int32_t bullet_small, bullet_medium, bullet_big, bullet_smooth_small, bullet_smooth_medium, bullet_smooth_big;
    int32_t block_small, block_medium, block_big, block_empty_small, block_empty_medium, block_empty_big;
    int32_t arrow_small, arrow_medium, arrow_big;
    int32_t dialogue_egg_small, dialogue_egg_medium, dialogue_egg_big;
    int32_t egg_cracked_small, egg_cracked_medium, egg_cracked_big;
    int32_t person_card, dialogue_fade, baloon, baloon_corner_top_left, baloon_corner_top_right,
        baloon_corner_bottom_left, baloon_corner_bottom_right, baloon_arrow_horizontal_left,
        baloon_arrow_horizontal_right, baloon_arrow_vertical_left, baloon_arrow_vertical_right;

    // The loading and launch screens' own sprites.
    int32_t worm, bottom_shadow, logo_eng, logo_rus, title_eng, title_rus, lamp, vertical_light;
    int32_t loading_background, ScreenLight, darkness, loadingTexture, loadingLampTexture, launchingTexture;
};

// The one record, zero before the program starts.
extern PreloadedSprites Preloaded;
} // namespace Vermora::Render
