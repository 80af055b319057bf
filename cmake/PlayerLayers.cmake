# The floors of the player and the check that keeps them apart.
#
# Each floor of run/ is an object library, player_<floor>, that compiles
# against an include view of its own: a folder in the build tree holding links
# to its own source folders and to those of the floors below it, and nothing
# else. An include that runs up a floor, or sideways to a floor above, then
# fails to build with "file not found" instead of slipping in unseen. Every
# header is also compiled alone against its own floor's view, so that one
# read only by higher floors is held to its floor too, and no include may
# climb out of its folder ("../"), which would lead round the views. With
# PLAYER_CHECK_LAYERS off every floor sees the whole source folder, as a quick
# way round while an upward include is being taken out.
option(PLAYER_CHECK_LAYERS "Build each floor against the folders below it only" ON)

# The floors of run/, bottom to top. A floor is the folder of its name, but
# for base, which is two folders that use each other.
set(PLAYER_FLOORS base core window discs pointer effects video components presentation plugins timers
                  dialogues inventory menus savegames scripting engine startup game)
set(PLAYER_FLOOR_FOLDERS_base common project)

# use_include_view(<target> <scope> <root> <folder>...): <target> compiles
# against the named folders of <root> only (all of <root> when the check is
# off). With PUBLIC its users get the same view.
function(use_include_view target scope root)
  if(NOT PLAYER_CHECK_LAYERS)
    target_include_directories(${target} ${scope} ${root})
    return()
  endif()
  set(view ${CMAKE_BINARY_DIR}/include-views/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${root}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${view})
endfunction()

# player_floor_folders(<floor> <variable>): the folders of <floor>.
function(player_floor_folders floor variable)
  if(DEFINED PLAYER_FLOOR_FOLDERS_${floor})
    set(${variable} ${PLAYER_FLOOR_FOLDERS_${floor}} PARENT_SCOPE)
  else()
    set(${variable} ${floor} PARENT_SCOPE)
  endif()
endfunction()

# player_folders_seen(<folder> <variable>): the folders of run/ that code in
# <folder> may include: its own floor's and those below.
function(player_folders_seen folder variable)
  set(seen)
  foreach(floor IN LISTS PLAYER_FLOORS)
    player_floor_folders(${floor} floor_folders)
    list(APPEND seen ${floor_folders})
    if(folder IN_LIST floor_folders)
      break()
    endif()
  endforeach()
  set(${variable} ${seen} PARENT_SCOPE)
endfunction()

# add_player_floors(): the object libraries player_<floor>, each linked to the
# floors below it and compiled against the folders it may see. A header of a
# folder below may still carry an upward include, so a view shows what every
# folder in it sees, until nothing is added.
function(add_player_floors)
  set(floors_below)
  foreach(floor IN LISTS PLAYER_FLOORS)
    player_floor_folders(${floor} visible)
    set(shown)
    while(NOT shown STREQUAL visible)
      set(shown ${visible})
      foreach(folder IN LISTS shown)
        player_folders_seen(${folder} seen)
        list(APPEND visible ${seen})
      endforeach()
      list(REMOVE_DUPLICATES visible)
    endwhile()

    add_library(player_${floor} OBJECT)
    # Compiling a floor waits for nothing of the floors below nor for the
    # platform libraries (no code is generated there): the objects meet only
    # in `player`, so the build keeps every processor busy.
    set_target_properties(player_${floor} PROPERTIES OPTIMIZE_DEPENDENCIES ON AUTOGEN_ORIGIN_DEPENDS OFF)
    use_include_view(player_${floor} PRIVATE ${PROJECT_SOURCE_DIR}/run ${visible})
    target_link_libraries(player_${floor} PUBLIC platform ${floors_below})
    player_floor_folders(${floor} folders)
    check_headers_alone(player_${floor}_headers player_${floor} ${PROJECT_SOURCE_DIR}/run ${folders})
    list(APPEND floors_below player_${floor})
  endforeach()
endfunction()

# check_headers_alone(<name> <target> <root> <folder>...): the object library
# <name>, linked nowhere, compiles each header of the named folders of <root>
# (and of their subfolders) alone, one generated file a header, with the
# include folders, definitions and options of <target>. A header that leans
# on what its includer included before it stops the build; so does one that
# includes what <target> may not see, even when only the code of higher
# floors reads it.
function(check_headers_alone name target root)
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.h)
    foreach(header IN LISTS headers)
      set(source ${CMAKE_BINARY_DIR}/header-checks/${name}/${header}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${root}/${header}\"\n")
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  foreach(property IN ITEMS INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    set_property(TARGET ${name} PROPERTY ${property} $<TARGET_PROPERTY:${target},${property}>)
  endforeach()
endfunction()

# check_include_paths(<name> <folder>...): the target <name> fails, printing
# file and line, while an include in the named folders climbs out of its
# file's folder ("../engine/FrameOpening.h"): the links of an include view
# would lead such a path round the view (scripts/check-include-paths.py).
function(check_include_paths name)
  set(files)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(script ${PROJECT_SOURCE_DIR}/scripts/check-include-paths.py)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${script} ${ARGN}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${script} ${files}
    COMMENT "Checking that no include leaves its folder"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()
