# Generates the built-in picture size table from assets/manifest.tsv
# (columns: kind number object type width height status role), so that the
# simulation builds the same entity boxes with or without the resource
# archive loaded. Included by the top-level CMakeLists; sets
# SKELVANE_IMAGE_SIZE_SOURCE when a table was generated.

set(_manifest ${CMAKE_SOURCE_DIR}/assets/manifest.tsv)
set(SKELVANE_IMAGE_SIZE_SOURCE "")
if(EXISTS ${_manifest})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_manifest})
  file(STRINGS ${_manifest} _rows)
  set(_entries "")
  set(_count 0)
  foreach(_row IN LISTS _rows)
    string(REPLACE "\t" ";" _cols "${_row}")
    list(LENGTH _cols _n)
    if(_n LESS 6)
      continue()
    endif()
    list(GET _cols 0 _kind)
    list(GET _cols 1 _num)
    list(GET _cols 4 _w)
    list(GET _cols 5 _h)
    string(TOLOWER "${_kind}" _kind)
    if(NOT _kind MATCHES "^(image|images|img|bitmap|picture)$")
      continue()
    endif()
    if(NOT _num MATCHES "^[0-9]+$" OR NOT _w MATCHES "^[0-9]+$" OR NOT _h MATCHES "^[0-9]+$")
      continue()
    endif()
    string(APPEND _entries "    {${_num}, ${_w}, ${_h}},\n")
    math(EXPR _count "${_count} + 1")
  endforeach()
  if(_count GREATER 0)
    set(SKELVANE_IMAGE_SIZE_SOURCE ${CMAKE_BINARY_DIR}/generated/image_size_table.cpp)
    file(WRITE ${SKELVANE_IMAGE_SIZE_SOURCE}.tmp
"// Generated from assets/manifest.tsv by cmake/image_sizes.cmake. Do not edit.
#include \"world/image_size.h\"

struct ManifestSize {
    int number, w, h;
};

static const ManifestSize MANIFEST_SIZES[] = {
${_entries}};

void built_in_image_size(int n, int *w, int *h) {
    *w = 0;
    *h = 0;
    for (const ManifestSize &s : MANIFEST_SIZES) {
        if (s.number == n) {
            *w = s.w;
            *h = s.h;
            return;
        }
    }
}
")
    file(COPY_FILE ${SKELVANE_IMAGE_SIZE_SOURCE}.tmp ${SKELVANE_IMAGE_SIZE_SOURCE} ONLY_IF_DIFFERENT)
    message(STATUS "image sizes: ${_count} pictures from assets/manifest.tsv")
  endif()
endif()
if(NOT SKELVANE_IMAGE_SIZE_SOURCE)
  message(STATUS "image sizes: no assets/manifest.tsv, using the fallback table")
endif()
