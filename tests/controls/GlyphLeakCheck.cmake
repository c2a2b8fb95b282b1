# Runs the glyph painters' create/build/destroy cycle under valgrind: a definite leak
# or a memory error fails the test. Included from tests/CMakeLists.txt.
find_program(PELODIX_VALGRIND valgrind)
if(PELODIX_VALGRIND AND TARGET test_controls)
  add_test(NAME controls_glyph_leaks
           COMMAND ${PELODIX_VALGRIND} --quiet --leak-check=full --errors-for-leak-kinds=definite --undef-value-errors=no
                   --error-exitcode=1 $<TARGET_FILE:test_controls>
                   --gtest_filter=GlyphPainterLeaks.*)
  set_tests_properties(controls_glyph_leaks PROPERTIES TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endif()
