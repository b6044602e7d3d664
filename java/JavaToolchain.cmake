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
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED)
