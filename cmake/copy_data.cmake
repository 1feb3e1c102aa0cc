# Copies the delivered data folder beside the programs, leaving out the raw
# sources the data files were made from. Run with -DSRC=... -DDST=...
file(GLOB entries RELATIVE ${SRC} ${SRC}/*)
foreach(e IN LISTS entries)
  if(NOT e STREQUAL "sources")
    file(COPY ${SRC}/${e} DESTINATION ${DST})
  endif()
endforeach()
