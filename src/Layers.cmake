# The core libraries from the bottom up: each one's folders and the libraries it
# may use directly (what those use comes along). A file may include headers of its
# own library and of the libraries below it, never of one above. Read by the build
# (src/CMakeLists.txt) and by the include check (tools/check_layers.cmake).
set(TAVELIUM_LAYERS platform base tickets measures wheels filters assistant generators
                    statistics shell)

set(TAVELIUM_LAYER_platform_FOLDERS platform)
set(TAVELIUM_LAYER_platform_USES)
set(TAVELIUM_LAYER_base_FOLDERS base)
set(TAVELIUM_LAYER_base_USES platform)
set(TAVELIUM_LAYER_tickets_FOLDERS tickets)
set(TAVELIUM_LAYER_tickets_USES base)
set(TAVELIUM_LAYER_measures_FOLDERS measures)
set(TAVELIUM_LAYER_measures_USES base)
set(TAVELIUM_LAYER_wheels_FOLDERS wheels)
set(TAVELIUM_LAYER_wheels_USES tickets)
set(TAVELIUM_LAYER_filters_FOLDERS filters/engine filters/definitions)
set(TAVELIUM_LAYER_filters_USES tickets measures)
set(TAVELIUM_LAYER_assistant_FOLDERS assistant)
set(TAVELIUM_LAYER_assistant_USES filters measures)
set(TAVELIUM_LAYER_generators_FOLDERS generators)
set(TAVELIUM_LAYER_generators_USES wheels tickets)
set(TAVELIUM_LAYER_statistics_FOLDERS statistics)
set(TAVELIUM_LAYER_statistics_USES measures tickets)
set(TAVELIUM_LAYER_shell_FOLDERS shell)
set(TAVELIUM_LAYER_shell_USES assistant wheels generators statistics)
