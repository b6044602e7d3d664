# The JDK behind the JNI bridge: jni.h for the library, javac for the stand-in, libjvm for the
# tests. JAVA_HOME (variable or environment) wins; otherwise Debian's OpenJDK 17 is taken, so
# javac and libjvm always come from the same JDK.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  file(GLOB _tumbleroo_jdks LIST_DIRECTORIES true /usr/lib/jvm/java-17-openjdk-*)
  if(_tumbleroo_jdks)
    list(SORT _tumbleroo_jdks)
    list(GET _tumbleroo_jdks 0 _tumbleroo_jdk)
    set(JAVA_HOME ${_tumbleroo_jdk} CACHE PATH "JDK used by the JNI bridge and its tests")
  endif()
endif()
if(EMSCRIPTEN)
  # Cross-compiled: only the headers, from the build machine's JDK (Linux's jni_md.h has no
  # word-size assumption that WebAssembly breaks).
  if(NOT JAVA_HOME)
    set(JAVA_HOME $ENV{JAVA_HOME})
  endif()
  if(NOT EXISTS ${JAVA_HOME}/include/jni.h)
    message(FATAL_ERROR "jni.h not found under JAVA_HOME (${JAVA_HOME}): install openjdk-17-jdk-headless")
  endif()
  set(JNI_INCLUDE_DIRS ${JAVA_HOME}/include ${JAVA_HOME}/include/linux)
  return()
endif()
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED)
