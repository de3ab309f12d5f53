vimo_library(vimo_visual_helpers
  SOURCES scaling_bar.cpp time_calculator.cpp vimo_grayscale.cpp smooth_damp.cpp follower_cam.cpp
          background_repeater.cpp anim_random_start.cpp actual_font_size.cpp tween_callback_helper.cpp
          end_of_frame_destroyer.cpp tween_cleaner.cpp dissolve_effect.cpp particle_system_cleaner.cpp geom.cpp floating_text.cpp native_helper.cpp
          wrong_mark.cpp
  DEPS vimo_input_events engine_core engine_render engine_physics engine_tween vimo_logging)
