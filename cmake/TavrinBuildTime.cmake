# What keeps a build from scratch short. Most of a source's compile time is the parsing of
# the standard library's, Qt's and GoogleTest's headers and the code made again for every
# template those headers instantiate; in the sanitizer build, the instrumented code made for
# GoogleTest's macros. Three measures cut it, all on by default:
#  - unity batches: a target's sources are compiled TAVRIN_UNITY_BATCH at a time, one file
#    including the others (CMake's UNITY_BUILD). A source whose file-local names another
#    source of its target also defines is compiled alone (TAVRIN_UNITY_ALONE below).
#  - precompiled headers: the system headers most sources include, compiled once per kind of
#    target (no Qt; Qt Core and Gui; Qt Widgets; each with or without GoogleTest) by a small
#    target of its own and reused by every target of that kind (tavrin_precompile_targets).
#    Only with GCC: it takes a precompiled header whose macros or flags differ by parsing
#    the header instead, where Clang stops.
#  - the tests' own code unoptimised in the sanitizer build (tavrin_test_optimisation); the
#    libraries under test keep -O1.
# From scratch, without ccache, on one 8-core machine: 69 processor-minutes with none of them
# and full debug information; 29 with line tables only (CMakeLists.txt), unity batches and
# precompiled headers; 19 with the tests unoptimised too. Turn TAVRIN_UNITY off to compile
# each file alone, as an editor does, when a batch reports an error in a file's neighbour.
option(TAVRIN_UNITY "Compile each target's sources in unity batches" ON)
set(TAVRIN_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
option(TAVRIN_TESTS_UNOPTIMISED "Compile the tests' own code at -O0 in the sanitizer build" ON)
option(TAVRIN_PCH "Precompile the standard, Qt and GoogleTest headers, shared per kind of target (GCC only)" ON)
if(TAVRIN_PCH AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(TAVRIN_PCH OFF)
endif()

if(TAVRIN_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${TAVRIN_UNITY_BATCH})
  # A unity file includes its sources by absolute path, which __FILE__ (GoogleTest's and the
  # assertions' messages) would carry into the object; relative to the checkout it is the
  # same in every clone, so ccache (CCACHE_BASEDIR) finds it again.
  add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
  # A type from a source's unnamed namespace used as a base there looks to GCC, once the
  # source is included by the unity file, like a header's: the warning says nothing here.
  add_compile_options(-Wno-subobject-linkage)
endif()

if(TAVRIN_PCH AND CCACHE_PROGRAM)
  # ccache caches a compilation that uses a precompiled header only under this sloppiness,
  # and with GCC only when the preprocessor names the header it stands for.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  add_compile_options(-fpch-preprocess)
endif()

# Sources that compile alone: each defines a file-local function, type or constant under a
# name that another source of the same target, or a header of its folder that it does not
# include, defines too (Shown, Sig, Text, Pi, kWidth...), which in one batch would clash or,
# worse, overload. Paths from the checkout's root.
set(TAVRIN_UNITY_ALONE
  src/analyses/Association.cpp src/analyses/CategoricalWindow.cpp
  src/analyses/ChiSquareWindow.cpp src/analyses/CompareGroupsWindow.cpp
  src/analyses/ContinuousWindow.cpp src/analyses/CorrespondenceWindow.cpp
  src/analyses/GoodnessOfFit.cpp src/analyses/LogisticFit.cpp
  src/analyses/LogisticIntervals.cpp src/analyses/MultipleRegressionReport.cpp
  src/analyses/MultipleRegressionWindow.cpp src/analyses/NumericalSummaries.cpp
  src/analyses/OneWayAnalysis.cpp src/analyses/PolynomialReport.cpp
  src/analyses/SummaryTable.cpp src/analyses/TwoWayDisplay.cpp
  src/data/DataSource.cpp src/document/DataDocumentEdits.cpp
  src/demos/ContinuousPlots.cpp src/demos/CorrelationWindow.cpp src/demos/DiscreteCharts.cpp
  src/demos/DiscreteProbWindow.cpp src/demos/DiscreteWindow.cpp src/demos/NoiseWindow.cpp
  src/demos/OutlierWindow.cpp src/demos/RandomWindow.cpp
  src/density/CosineTransform.cpp src/density/Kernels.cpp src/density/LifetimeDensities.cpp
  src/formats/StatFile.cpp
  src/model/CellColumn.cpp src/model/DataModel.cpp src/model/Extraction.cpp
  src/model/GroupSummaries.cpp src/model/SheetModel.cpp src/model/TwoWayTable.cpp
  src/numerics/LogisticRegression.cpp src/numerics/PartitionTree.cpp
  src/numerics/PolynomialFits.cpp src/numerics/QRFactor.cpp src/numerics/RadixSort.cpp
  src/plot/Axes.cpp src/plot/PlotShapes.cpp
  src/plots/bar/BarWindow.cpp
  src/plots/scatter/Bootstrap.cpp src/plots/threed/BubblePlot.cpp
  src/plots/star/CurvePlots.cpp src/plots/scatter/DensityShading.cpp
  src/plots/scatter/DirectFits.cpp src/plots/scatter/JointRegion.cpp
  src/plots/scatter/LeastSquaresCurves.cpp src/plots/star/PlottedValues.cpp
  src/plots/star/ProjectionPlot.cpp src/plots/scatter/Smoothers.cpp
  src/plots/star/StarWindow.cpp src/plots/time/TimeWindow.cpp
  src/cells/WidestText.cpp
  tests/analyses/AssociationTest.cpp tests/analyses/CategoricalWindowTest.cpp
  tests/analyses/FrequenciesTest.cpp tests/analyses/GoodnessOfFitTest.cpp
  tests/analyses/LogisticFitTest.cpp tests/analyses/ModelTermListTest.cpp
  tests/analyses/MultipleRegressionWindowTest.cpp tests/analyses/OneSampleTestsTest.cpp
  tests/analyses/OneProportionTest.cpp tests/analyses/TwoSampleTestsTest.cpp
  tests/analyses/OneWayAnalysisTest.cpp tests/analyses/RegressionWindowTest.cpp
  tests/analyses/StatsReferenceTest.cpp tests/analyses/TwoWayDisplayTest.cpp
  tests/analyses/TwoWayAnovaTableTest.cpp tests/analyses/TwoWayTest.cpp
  tests/app/CommandHandlersTest.cpp tests/app/ChosenLevelsTest.cpp
  tests/app/DocumentWindowsTest.cpp tests/app/UndoRedoTest.cpp
  tests/data/MenusTest.cpp tests/data/ModelTermsTest.cpp tests/data/SaveCopyTest.cpp
  tests/density/KernelDensityTest.cpp
  tests/formats/WorkbookScanTest.cpp
  tests/layout/LayoutTest.cpp
  tests/model/TextSurveyTest.cpp
  tests/numerics/ContinuousDistributionsTest.cpp tests/numerics/DescriptiveTest.cpp
  tests/numerics/LogisticLimitsTest.cpp tests/numerics/QRFactorTest.cpp
  tests/numerics/SolveEveryPivotTest.cpp tests/numerics/StringRoutinesTest.cpp
  tests/numerics/WideRangeDistributionsTest.cpp
  tests/plots/bar/BarWindowTest.cpp tests/plots/common/ChosenVariableTest.cpp
  tests/plots/circular/CircularComputationTest.cpp tests/plots/logistic/LogisticPlotTest.cpp
  tests/plots/univariate/PolygonWindowTest.cpp tests/plots/starpages/StarChiTest.cpp tests/plots/starpages/StarCurveTest.cpp
  tests/plots/starfaces/StarProjectionTest.cpp tests/plots/star/StarRangesTest.cpp
  tests/plots/star/StarWindowTest.cpp tests/plots/time/TimeWindowTest.cpp
  tests/plots/univariate/QuantilePlotTest.cpp tests/plots/effects/EffectsSlotLabelsTest.cpp)

# Sources that must not see Qt's headers before their own: they name a variable as Qt names
# a keyword (slots), so they compile alone and without the shared headers.
set(TAVRIN_QT_FREE_SOURCES src/assistant/window/Templates.cpp)

# Targets whose sources all compile alone: the graph tests' folders each bring names of
# their own through using-declarations that meet in a batch.
set(TAVRIN_UNITY_SKIP_TARGETS plots_tests)

# Targets that parse their headers themselves: FluidSynth's compile flags define
# _DEFAULT_SOURCE, which the C library's headers read, so no shared header fits them.
set(TAVRIN_PCH_SKIP platform_fluid)

# The headers each kind of target gets precompiled: those most of its sources include.
set(tavrin_pch_std <vector> <cmath> <algorithm> <string> <optional> <memory> <functional>
    <utility> <limits> <cstdint> <string_view> <cstddef> <map> <array> <numbers> <charconv>
    <stdexcept>)
set(tavrin_pch_core ${tavrin_pch_std} <QString> <QByteArray> <QStringList> <QStringView>)
set(tavrin_pch_widgets ${tavrin_pch_core} <QObject> <QWidget> <QComboBox> <QLabel>
    <QTabWidget> <QPushButton> <QLineEdit> <QCheckBox> <QApplication> <QGuiApplication>
    <QClipboard> <QMenu> <QMdiSubWindow> <QKeyEvent> <QMouseEvent> <QPointer> <QFile>)

# The kind of a target: widgets, core or std by the Qt it links (directly or through the
# libraries it links), with _test when it links GoogleTest.
function(tavrin_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(type ${item} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${item} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "^\\$<" AND TARGET ${link})
        get_target_property(aliased ${link} ALIASED_TARGET)
        if(aliased)
          set(link ${aliased})
        endif()
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(tavrin_pch_kind target out)
  tavrin_link_closure(${target} closure)
  if("Qt6::Widgets" IN_LIST closure)
    set(kind widgets)
  elseif("Qt6::Core" IN_LIST closure)
    set(kind core)
  else()
    set(kind std)
  endif()
  if("GTest::gtest" IN_LIST closure OR "GTest::GTest" IN_LIST closure)
    string(APPEND kind _test)
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# The target that precompiles one kind's headers, made when a target first needs it.
function(tavrin_pch_donor kind out)
  set(donor tavrin_pch_${kind})
  if(NOT TARGET ${donor})
    set(source ${PROJECT_BINARY_DIR}/tavrin_pch/${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled headers' own object.\n")
    add_library(${donor} OBJECT ${source})
    set_target_properties(${donor} PROPERTIES AUTOMOC OFF AUTORCC OFF UNITY_BUILD OFF)
    string(REGEX REPLACE "_test$" "" qt ${kind})
    set(headers ${tavrin_pch_${qt}})
    if(qt STREQUAL "widgets")
      target_link_libraries(${donor} PRIVATE Qt6::Widgets)
    elseif(qt STREQUAL "core")
      target_link_libraries(${donor} PRIVATE Qt6::Core Qt6::Gui)
    endif()
    tavrin_test_optimisation(${donor} ${kind})
    if(kind MATCHES "_test$")
      target_link_libraries(${donor} PRIVATE GTest::gtest)
      list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${donor} PRIVATE ${headers})
  endif()
  set(${out} ${donor} PARENT_SCOPE)
endfunction()

# The test code itself (the checks, the fixtures, the windows driven) is compiled without
# optimisation in the sanitizer build: it runs a little slower, but GoogleTest's macros made
# at -O1 cost a third of the build, and the code under test keeps its -O1 in its libraries.
function(tavrin_test_optimisation target kind)
  if((TAVRIN_SANITIZE OR TAVRIN_TSAN) AND TAVRIN_TESTS_UNOPTIMISED AND kind MATCHES "_test$")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

function(tavrin_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    tavrin_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every target exists: marks the sources that compile alone and gives every
# compiled target of ours its kind's precompiled headers.
function(tavrin_precompile_targets)
  tavrin_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "^tavrin_pch_")
      continue()
    endif()
    if(target IN_LIST TAVRIN_UNITY_SKIP_TARGETS)
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
      if(relative IN_LIST TAVRIN_UNITY_ALONE OR relative IN_LIST TAVRIN_QT_FREE_SOURCES)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
      if(relative IN_LIST TAVRIN_QT_FREE_SOURCES)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    tavrin_pch_kind(${target} kind)
    tavrin_test_optimisation(${target} ${kind})
    if(TAVRIN_PCH AND NOT target IN_LIST TAVRIN_PCH_SKIP)
      tavrin_pch_donor(${kind} donor)
      target_precompile_headers(${target} REUSE_FROM ${donor})
    endif()
  endforeach()
endfunction()
