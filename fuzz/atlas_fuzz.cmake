# The atlas readers' fuzz targets: atlas_index, atlas_records and
# atlas_hot_spots. Each one's seeds are the delivered files it reads and the
# damaged cases of corpus/<target>/. A fuzzing run, for example:
#   CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DORVO_FUZZ=ON
#   cmake --build build-fuzz --target atlas_records_fuzzer
#   cp -r fuzz/corpus/atlas_records /tmp/corpus && cp data/ORVO_4_0_1/zoom/*.lun /tmp/corpus
#   build-fuzz/fuzz/atlas_records_fuzzer -max_total_time=60 -max_len=300000 /tmp/corpus

set(ORVO_ATLAS_FUZZ_MUTATIONS 10000 CACHE STRING
    "Mutations of the seed corpus that each atlas replay test tries")
set(atlas_zoom ${PROJECT_SOURCE_DIR}/data/ORVO_4_0_1/zoom)

# orvo_atlas_fuzz(NAME seed...): NAME_fuzz.cpp as NAME_fuzzer or NAME_replay.
function(orvo_atlas_fuzz name)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${name}_fuzz.cpp)
  if(ORVO_FUZZ)
    add_executable(${name}_fuzzer ${source})
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    set(target ${name}_fuzzer)
  else()
    add_executable(${name}_replay ${source} ${CMAKE_CURRENT_SOURCE_DIR}/atlas_replay_main.cpp)
    add_test(NAME ${name}_replay
             COMMAND ${name}_replay ${ORVO_ATLAS_FUZZ_MUTATIONS}
                     ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name} ${ARGN})
    set(target ${name}_replay)
  endif()
  target_link_libraries(${target} PRIVATE orvo_core)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

set(hot_spot_files)
foreach(square RANGE 1 25)
  string(LENGTH "${square}" digits)
  if(digits EQUAL 1)
    set(square "0${square}")
  endif()
  list(APPEND hot_spot_files ${atlas_zoom}/quadro${square}.lis)
endforeach()

orvo_atlas_fuzz(atlas_index ${atlas_zoom}/elcra.kvq ${atlas_zoom}/elmar.kvq)
orvo_atlas_fuzz(atlas_records ${atlas_zoom}/crateri.lun ${atlas_zoom}/marimont.lun)
orvo_atlas_fuzz(atlas_hot_spots ${hot_spot_files})
