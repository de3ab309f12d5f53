vimo_library(vimo_input_events
  SOURCES key_names.cpp keyboard_event_system.cpp collider_event_system.cpp particle_system_event.cpp
          arbitrary_event.cpp
  DEPS engine_core engine_input engine_physics vimo_logging)
