# vantorix_opencv: one interface target for the OpenCV modules we use
# (core, imgproc, imgcodecs, photo). Debian's per-module -dev packages ship
# neither the CMake package nor opencv4.pc, so fall back to the plain files.
if(TARGET vantorix_opencv)
    return()
endif()

set(_vantorix_cv_modules core imgproc imgcodecs photo)
add_library(vantorix_opencv INTERFACE)

find_package(OpenCV QUIET COMPONENTS ${_vantorix_cv_modules})
if(OpenCV_FOUND)
    target_include_directories(vantorix_opencv INTERFACE ${OpenCV_INCLUDE_DIRS})
    target_link_libraries(vantorix_opencv INTERFACE ${OpenCV_LIBS})
    return()
endif()

pkg_check_modules(OPENCV4 QUIET IMPORTED_TARGET opencv4)
if(OPENCV4_FOUND)
    target_link_libraries(vantorix_opencv INTERFACE PkgConfig::OPENCV4)
    return()
endif()

find_path(VANTORIX_OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
target_include_directories(vantorix_opencv INTERFACE ${VANTORIX_OPENCV_INCLUDE_DIR})
foreach(module ${_vantorix_cv_modules})
    find_library(VANTORIX_OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
    target_link_libraries(vantorix_opencv INTERFACE ${VANTORIX_OPENCV_${module}_LIBRARY})
endforeach()
