# cmake -DFOLDER=<src/document> [-DREADERS=<src/a;src/b;...>] -P WrittenByEdits.cmake
# Outside its folder the document is read, never written, save through its named changes.
# Fails naming every offence: a friend of DataDocument declared in no header of the folder,
# or a public member of DataDocument that may change it (not const, not static) and is no
# door of those below. Its writers are private, reached from the folder alone (the edits,
# the builders and the session's state, each a friend) and from tests (DataDocument::Access).
# In the READERS folders the document's sheet is read only: every SheetModel named there is
# const, save the sheet handed to a view's table (ShowSheet) and the table view that Qt
# needs it writable for (DataSheetView's constructor and its member), so that a write to the
# sheet from a window does not compile and a writable sheet handed out fails here.
cmake_minimum_required(VERSION 3.25)
# The doors: the named changes and the history that keeps them; the views and the windows
# that follow, with the file and whether it is saved.
set(doors
  Carry Undo Redo History NameNextEdit HoldEdits JoinNextEdit ReleaseHeld
  ChangeSlice ChangeColour ChangeConfidence NewSliceCondition CancelCount
  SortRows LandSort CancelSort SettleSort
  AddView RemoveView RegisterFollower UnregisterFollower LetFollowersGo
  SetFile MarkSaved MarkNowhereOnDisk)

file(READ ${FOLDER}/DataDocument.h header)
string(REPLACE "[" "(" header "${header}")
string(REPLACE "]" ")" header "${header}")
string(REGEX REPLACE "//[^\n]*" "" header "${header}")
string(FIND "${header}" "class DataDocument {" start)
if(start LESS 0)
  message(FATAL_ERROR "no class DataDocument in ${FOLDER}/DataDocument.h")
endif()
string(SUBSTRING "${header}" ${start} -1 body)
string(FIND "${body}" "\n};" end)
string(SUBSTRING "${body}" 0 ${end} body)
string(FIND "${body}" "private:" private_at)
string(SUBSTRING "${body}" 0 ${private_at} public)
string(SUBSTRING "${body}" ${private_at} -1 private)

# The public declarations, one a list item: inline bodies and braced defaults dropped.
string(REGEX REPLACE "=[ \t\n]*{}" "= X" public "${public}")
set(before "")
while(NOT before STREQUAL public)
  set(before "${public}")
  string(REGEX REPLACE "{[^{}]*}" ";" public "${public}")
endwhile()
string(REGEX REPLACE "[ \t\n]+" " " public "${public}")
set(offences "")
set(count 0)
foreach(declaration IN LISTS public)
  string(STRIP "${declaration}" declaration)
  if(declaration MATCHES "^public: *(.*)$")
    set(declaration "${CMAKE_MATCH_1}")
  endif()
  if(declaration MATCHES "^(struct|enum|static|using|friend|class)[ :]" OR declaration STREQUAL "")
    continue()
  endif()
  if(NOT declaration MATCHES "([~A-Za-z_][A-Za-z0-9_]*) *\\(")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  if(name MATCHES "^~?DataDocument$|^operator" OR declaration MATCHES "\\) *const *(override *)?$")
    continue()
  endif()
  math(EXPR count "${count} + 1")
  if(NOT name IN_LIST doors)
    list(APPEND offences "DataDocument::${name} is public and may change the document: make it private (a friend's) or a named change")
  endif()
endforeach()

# Every friend is declared in a header of the folder.
file(GLOB folder_headers ${FOLDER}/*.h)
set(declared "")
foreach(file IN LISTS folder_headers)
  file(READ ${file} text)
  string(APPEND declared "${text}\n")
endforeach()
string(REGEX MATCHALL "friend [^;]*" friends "${private}")
foreach(friend IN LISTS friends)
  if(friend MATCHES "friend (class|struct) ([A-Za-z_][A-Za-z0-9_]*)")
    set(name ${CMAKE_MATCH_2})
    set(pattern "(class|struct) ${name}[ \n:{]")
  elseif(friend MATCHES "([A-Za-z_][A-Za-z0-9_]*) *\\(")
    set(name ${CMAKE_MATCH_1})
    set(pattern "[ \n&*]${name} *\\([^;]*\\);")
  else()
    continue()
  endif()
  string(REGEX REPLACE "friend [^\n]*" "" others "${declared}")
  if(NOT others MATCHES "${pattern}")
    list(APPEND offences "${friend} names nothing a header of ${FOLDER} declares")
  endif()
endforeach()

# The sheet read only outside the document and the model.
foreach(reader IN LISTS READERS)
  file(GLOB_RECURSE reader_files ${reader}/*.h ${reader}/*.cpp)
  foreach(file IN LISTS reader_files)
    file(READ ${file} text)
    if(NOT text MATCHES "SheetModel")
      continue()
    endif()
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REPLACE ";" "," text "${text}")
    string(REGEX REPLACE "const[ \t\n]+SheetModel" "" text "${text}")
    string(REGEX REPLACE "class SheetModel;" "" text "${text}")
    string(REGEX REPLACE "ShowSheet\\(SheetModel[ \t]*[*&]" "" text "${text}")
    string(REGEX REPLACE "DataSheetView\\(SheetModel[ \t]*\\*" "" text "${text}")
    get_filename_component(name ${file} NAME)
    if(name STREQUAL "DataSheetView.h")
      string(REGEX REPLACE "SheetModel\\* sheet_ = nullptr," "" text "${text}")
    endif()
    string(REGEX MATCHALL "[^\n]*SheetModel[ \t]*[*&][^\n]*" writable "${text}")
    foreach(line IN LISTS writable)
      string(STRIP "${line}" line)
      file(RELATIVE_PATH where ${reader} ${file})
      list(APPEND offences "${reader}/${where} holds the sheet writable: ${line}")
    endforeach()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "The document has a writer outside its folder:\n  ${text}")
endif()
list(LENGTH friends friend_count)
message(STATUS "DataDocument: ${count} public members that may change it, each a door; ${friend_count} friends, all in ${FOLDER}")
