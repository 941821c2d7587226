; The per-user installer: no administrator rights, the program in
; %LOCALAPPDATA%\Programs\Tonarik (bin\ and share\tonarik\, the layout in
; which the program keeps the user's own sets and results in the user's data
; folder), a Start-menu entry, and an uninstaller that removes every file it
; installed. Built by scripts/windows-bundle.sh, which passes VERSION, STAGE
; (the files), UNINSTALL_LIST, ICON and OUTFILE.
; A 64-bit installer for the 64-bit program.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tonarik"

Name "Tonarik - Test słuchu"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tonarik"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductName" "Tonarik"
VIAddVersionKey /LANG=1045 "CompanyName" "Fenwaldt"
VIAddVersionKey /LANG=1045 "LegalCopyright" "© 2026 Fenwaldt"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Tonarik - Test słuchu"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\bin\tonarik.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Section "Tonarik"
    SetShellVarContext current
    SetOutPath "$INSTDIR\bin"
    File /r "${STAGE}\bin\*.*"
    SetOutPath "$INSTDIR\share\tonarik"
    File /r "${STAGE}\share\tonarik\*.*"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tonarik.lnk" "$INSTDIR\bin\tonarik.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tonarik - Test słuchu"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Fenwaldt"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bin\tonarik.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what was installed goes: the user's sets and results live in the
; user's data folder and stay.
Section "Uninstall"
    SetShellVarContext current
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Tonarik.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
