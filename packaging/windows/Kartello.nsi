; SPDX-FileCopyrightText: 2026 Kartello developers
; SPDX-License-Identifier: GPL-3.0-or-later
; Kartello's Windows installer. makensis is given VERSION, STAGE (the folder
; whose files it installs, as the zip holds them), FILES (an include with one
; File and one Delete line for each of them) and OUTFILE.
;   setup.exe                 asks: per machine (administrators) or per user
;   setup.exe /S              silent, per machine where allowed, else per user
;   setup.exe /S /CurrentUser silent, per user
; A 64-bit installer, like the game: it runs where the game runs, with
; the 64-bit Program Files and registry as its own.
Target amd64-unicode
!define APP "Kartello"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!include MultiUser.nsh
!include MUI2.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
!define MUI_ICON "${STAGE}\..\Kartello.ico"
!define MUI_UNICON "${STAGE}\..\Kartello.ico"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey "LegalCopyright" "2026 Kartello developers, GPL-3.0-or-later"
VIAddVersionKey "CompanyName" "Kartello developers"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\licences\Kartello-GPL-3.0.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; NSIS speaks the Windows display language where it is one of these,
; the installer and the uninstaller alike, and otherwise the first: German,
; the game's own, as the game itself does.
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

!macro FILE_LINE NAME
  File "/oname=${NAME}" "${STAGE}\${NAME}"
!macroend
!macro DELETE_LINE NAME
  Delete "$INSTDIR\${NAME}"
!macroend

Section "Install"
  SetOutPath "$INSTDIR"
  CreateDirectory "$INSTDIR\licences"
  !define ENTRY "!insertmacro FILE_LINE"
  !include "${FILES}"
  !undef ENTRY
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The game loads its pictures from its current folder, which the
  ; shortcut's working folder makes the installation's.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\Kartello.exe" "" "$INSTDIR\Kartello.exe" 0

  ; The mode goes into the uninstaller's command, so that it removes what
  ; this mode installed.
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $0 "/AllUsers"
  ${Else}
    StrCpy $0 "/CurrentUser"
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Kartello developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Kartello.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" $0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" $0 /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: a folder the user filled stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}.lnk"
  !define ENTRY "!insertmacro DELETE_LINE"
  !include "${FILES}"
  !undef ENTRY
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR\licences"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
