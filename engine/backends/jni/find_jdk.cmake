# Finds the JDK's headers (and libjvm for programs that start a JVM themselves); JNI_FOUND says
# whether there is one. CMake's FindJNI does not know Debian's newer JDK folders, so without
# JAVA_HOME the JDK is taken to be the one whose javac is on the path.
find_package(Java COMPONENTS Development)
if(Java_JAVAC_EXECUTABLE AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    get_filename_component(sn_javac_path ${Java_JAVAC_EXECUTABLE} REALPATH)
    get_filename_component(JAVA_HOME ${sn_javac_path}/../.. ABSOLUTE)
endif()
if(Java_FOUND)
    find_package(JNI COMPONENTS JVM)
endif()
