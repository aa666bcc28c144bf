# A window program names Qt's libraries before its other shared libraries.
# The dynamic loader looks every symbol of every library up in that order:
# with fontconfig, Qt Print Support and Hunspell in front, each of the twelve
# thousand lookups of a start first missed in them (0.8 M instructions more
# before main, about half a millisecond). Not in sanitizer builds, whose
# runtime must come first.
function(werdana_load_qt_first target)
  if(NOT WERDANA_SANITIZE)
    target_link_options(${target} PRIVATE
      "$<TARGET_FILE:Qt6::Widgets>" "$<TARGET_FILE:Qt6::Gui>" "$<TARGET_FILE:Qt6::Core>")
  endif()
endfunction()
