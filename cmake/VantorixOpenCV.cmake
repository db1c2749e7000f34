# vantorix_opencv: interface target for the OpenCV modules the picture steps
# use (core, imgproc, photo); vantorix_opencv_codecs adds imgcodecs. The two
# are apart because Debian's imgcodecs brings in GDAL and about 140 libraries:
# whatever links it pays that at load time. Debian's per-module -dev packages
# ship neither the CMake package nor opencv4.pc, so fall back to plain files.
if(TARGET vantorix_opencv)
    return()
endif()

add_library(vantorix_opencv INTERFACE)
add_library(vantorix_opencv_codecs INTERFACE)
target_link_libraries(vantorix_opencv_codecs INTERFACE vantorix_opencv)
# Face detection and the face cascade (Debian's opencv-data) for the cut-out.
add_library(vantorix_opencv_faces INTERFACE)
target_link_libraries(vantorix_opencv_faces INTERFACE vantorix_opencv)
find_file(VANTORIX_FACE_CASCADE haarcascade_frontalface_default.xml
    PATHS /usr/share/opencv4/haarcascades /usr/share/opencv/haarcascades REQUIRED)
target_compile_definitions(vantorix_opencv_faces INTERFACE VANTORIX_FACE_CASCADE="${VANTORIX_FACE_CASCADE}")
# The texture-continuing fill of the erase (opencv_contrib's xphoto).
add_library(vantorix_opencv_xphoto INTERFACE)
target_link_libraries(vantorix_opencv_xphoto INTERFACE vantorix_opencv)

find_package(OpenCV QUIET COMPONENTS core imgproc photo imgcodecs objdetect xphoto)
if(OpenCV_FOUND)
    target_include_directories(vantorix_opencv INTERFACE ${OpenCV_INCLUDE_DIRS})
    target_link_libraries(vantorix_opencv INTERFACE opencv_core opencv_imgproc opencv_photo)
    target_link_libraries(vantorix_opencv_codecs INTERFACE opencv_imgcodecs)
    target_link_libraries(vantorix_opencv_faces INTERFACE opencv_objdetect)
    target_link_libraries(vantorix_opencv_xphoto INTERFACE opencv_xphoto)
    return()
endif()

find_path(VANTORIX_OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
target_include_directories(vantorix_opencv INTERFACE ${VANTORIX_OPENCV_INCLUDE_DIR})
foreach(module core imgproc photo imgcodecs objdetect xphoto)
    find_library(VANTORIX_OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
endforeach()
target_link_libraries(vantorix_opencv INTERFACE
    ${VANTORIX_OPENCV_core_LIBRARY} ${VANTORIX_OPENCV_imgproc_LIBRARY} ${VANTORIX_OPENCV_photo_LIBRARY})
target_link_libraries(vantorix_opencv_codecs INTERFACE ${VANTORIX_OPENCV_imgcodecs_LIBRARY})
target_link_libraries(vantorix_opencv_faces INTERFACE ${VANTORIX_OPENCV_objdetect_LIBRARY})
target_link_libraries(vantorix_opencv_xphoto INTERFACE ${VANTORIX_OPENCV_xphoto_LIBRARY})
