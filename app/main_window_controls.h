/*
 * Declares the main window's whole control tree as one aggregate. A ControlRegistry comes first,
 * then every menu item, button, box, label, picture, panel, dialog and timer, each passing the
 * registry, a string name and, where it has one, the address of its parent control. Members are
 * built in declaration order, so every control gets an already built registry, and every parent is
 * declared above its children. The constructor body then hides the squadron and pilot editors and
 * the new-campaign controls, and joins the roster's three list boxes into one table. Controls left
 * without a parent are placed by MainWindowArrangement by name.
 */
#pragma once

#include "platform/controls.h"

// Every control of the main window, under its own name. The program reads and writes the
// settings through them, so their state is the settings' state while the program runs.
struct MainWindowControls {
  // The body runs only after every member is built, so it can reach controls declared anywhere
  // below, such as KillListBox and GrKillListBox. The loop and dialogs services go only to the
  // registry.
  MainWindowControls(EventLoop& loop, Dialogs& dialogs) : Controls(loop, dialogs) {
    // The pilot editor is the one panel set both hidden and disabled, so making it visible alone
    // still leaves it disabled.
    PilotPanel.Visible = false;
    PilotPanel.Enabled = false;
    // Both are in the arrangement's side column but start hidden, so that column first shows only
    // the pictures, VersionBox and DefaultNation.
    NewCampBox.Visible = false;
    CampStartButton.Visible = false;
    // QEPanel starts hidden. PilotPanel is a separate top-level panel with a null parent, not a
    // child of QEPanel, which is why it is hidden on its own above.
    QEPanel.Visible = false;
    // The roster as one table: each pilot's counts on his own row, under their headings.
    PilotListBox.Heading = "Pilot";
    // KillListBox and GrKillListBox are children of PilotGroupBox, like PilotListBox. AddColumn
    // below additionally makes them columns of PilotListBox's table, first the victories, then the
    // ground kills.
    KillListBox.Heading = "Victories";
    GrKillListBox.Heading = "Ground Kills";
    PilotListBox.AddColumn(KillListBox);
    PilotListBox.AddColumn(GrKillListBox);
  }

  // Each control's constructor takes this registry by reference. A control declared above it would
  // be handed a registry that is not built yet.
  ControlRegistry Controls;  // first: every control below registers with it

  // Menu bar.
  TMenuItem FilesMenu{Controls, "FilesMenu", nullptr, "&Files"};
  // Top-level menus take a null parent. The & in a caption marks the letter after it as the item's
  // access key.
  TMenuItem EditMenu{Controls, "EditMenu", nullptr, "&Edit"};
  TMenuItem RunMenu{Controls, "RunMenu", nullptr, "&Run"};
  TMenuItem OptionsMenu{Controls, "OptionsMenu", nullptr, "&Options"};
  TMenuItem ModeMenu{Controls, "ModeMenu", nullptr, "&Mode"};
  TMenuItem LanguageMenu{Controls, "LanguageMenu", nullptr, "&Language"};
  TMenuItem AboutMenu{Controls, "AboutMenu", nullptr, "&About"};

  // Files menu.
  TMenuItem SelectCampPath{Controls, "SelectCampPath", &FilesMenu, "&Select Campaign"};
  // Submenu items pass the address of their menu. That menu is declared above, so it is already
  // built when the item receives the address.
  TMenuItem ThirdPartyPathMenu{Controls, "ThirdPartyPathMenu", &FilesMenu,
                               "Optional Third &Party Data Folder"};

  // Edit menu.
  TMenuItem PlaneEditor{Controls, "PlaneEditor", &EditMenu, "&Aircraft Class Settings"};
  // More Edit items are declared further down beside their panels: WaypointEditor, CustomMission,
  // QuickEdit, ColumnEditor, GroundObjectSettings and SetDensity. All of them take &EditMenu.
  TMenuItem ColumnWaypointCheck{Controls, "ColumnWaypointCheck", &EditMenu,
                                "&Column Waypoint Check"};

  // Run menu.
  TMenuItem GMMenu{Controls, "GMMenu", &RunMenu, "Generate &Mission"};

  // Options menu: check items kept in tavrek.ini.
  TMenuItem MassedBombers{Controls, "MassedBombers", &OptionsMenu, "Massed Bombers"};
  // No Options item gives an access key, unlike the Files, Edit and Run items.
  TMenuItem FrontMovement{Controls, "FrontMovement", &OptionsMenu, "Front Movement"};
  TMenuItem Primary{Controls, "Primary", &OptionsMenu, "Primary Objectives"};
  TMenuItem DSTimes{Controls, "DSTimes", &OptionsMenu, "Delayed Start Times"};
  TMenuItem Paras{Controls, "Paras", &OptionsMenu, "Paratroopers and AI Chutes"};
  TMenuItem Briefing{Controls, "Briefing", &OptionsMenu, "On-Line Briefing"};
  TMenuItem HistDates{Controls, "HistDates", &OptionsMenu, "Historical Production Dates"};
  TMenuItem Tracking{Controls, "Tracking", &OptionsMenu, "Track Plane Losses"};
  TMenuItem NoTransfers{Controls, "NoTransfers", &OptionsMenu, "No Transfers"};
  TMenuItem TankDG{Controls, "TankDG", &OptionsMenu, "Tank Downgrades"};
  TMenuItem NormandyBase{Controls, "NormandyBase", &OptionsMenu, "Normandy British Base"};
  TMenuItem Death{Controls, "Death", &OptionsMenu, "Stats Reset on Death"};
  TMenuItem AirStarts{Controls, "AirStarts", &OptionsMenu, "Air Starts"};
  TMenuItem SingleMapCampaign{Controls, "SingleMapCampaign", &OptionsMenu, "Single Map Campaign"};
  TMenuItem PalmTrees{Controls, "PalmTrees", &OptionsMenu, "Island Palm Trees"};
  TMenuItem TrackPlayerRanks{Controls, "TrackPlayerRanks", &OptionsMenu, "Track On-Line Players"};
  TMenuItem AircraftDowngrades{Controls, "AircraftDowngrades", &OptionsMenu, "Aircraft Downgrades"};
  TMenuItem LinkMax{Controls, "LinkMax", &OptionsMenu, "Link Maximums to Flights/Squadron"};
  TMenuItem ShipSunk{Controls, "ShipSunk", &OptionsMenu, "Ships Remain Sunk"};
  TMenuItem ActiveFront{Controls, "ActiveFront", &OptionsMenu, "Active Front"};
  TMenuItem SquadronManagement{Controls, "SquadronManagement", &OptionsMenu, "Squadron Management"};
  TMenuItem FixedStartDates{Controls, "FixedStartDates", &OptionsMenu,
                            "Fixed Start Dates/Squadrons"};
  TMenuItem RandomNoseArt{Controls, "RandomNoseArt", &OptionsMenu, "Random Nose Art"};

  // Mode menu.
  TMenuItem AutoGeneration{Controls, "AutoGeneration", &ModeMenu, "Off-Line &Career"};
  // ModeMenu gets two more items further down, FBDaemonSettings and FBDaemon.
  TMenuItem Coop{Controls, "Coop", &ModeMenu, "On-Line C&o-op"};
  TMenuItem Dogfight{Controls, "Dogfight", &ModeMenu, "On-Line &Dogfight"};
  TMenuItem CopyMission{Controls, "CopyMission", &ModeMenu, "Save Copy of &Mission"};
  TMenuItem DGENBoot{Controls, "DGENBoot", &ModeMenu, "Replace Career Generator"};
  TMenuItem NGenBoot{Controls, "NGenBoot", &ModeMenu, "Replace Coop Campaign Generator (&NGen)"};
  TMenuItem Scoring{Controls, "Scoring", &ModeMenu, "Scoring"};

  // Language menu: one radio group.
  TMenuItem EnglishSupport{Controls, "EnglishSupport", &LanguageMenu, "English"};
  // Eight language items, all children of LanguageMenu. Nothing in this struct marks one of them
  // as checked.
  TMenuItem FrenchSupport{Controls, "FrenchSupport", &LanguageMenu, "French"};
  TMenuItem PolishSupport{Controls, "PolishSupport", &LanguageMenu, "Polish"};
  TMenuItem CzechSupport{Controls, "CzechSupport", &LanguageMenu, "Czech"};
  TMenuItem ItalianSupport{Controls, "ItalianSupport", &LanguageMenu, "Italian"};
  TMenuItem GermanSupport{Controls, "GermanSupport", &LanguageMenu, "German"};
  TMenuItem SpanishSupport{Controls, "SpanishSupport", &LanguageMenu, "Spanish"};
  TMenuItem RussianSupport{Controls, "RussianSupport", &LanguageMenu, "Russian"};

  // Tool bar, labels, pictures, status bar, timer.
  TButton CampButton{Controls, "CampButton", nullptr, "Campaign"};
  // CampButton, AirClass and MissionButton are three of the eleven tool-bar buttons. The other
  // eight are declared in later sections, and MainWindowArrangement lists all eleven by name.
  TButton AirClass{Controls, "AirClass", nullptr, "Aircraft Settings"};
  TButton MissionButton{Controls, "MissionButton", nullptr, "Generate Mission"};
  TLabel InfoLabel{Controls, "InfoLabel"};
  TLabel DescLabel{Controls, "DescLabel"};
  // Debrief and Events are built with no caption; the arrangement's texts list places them.
  TLabel Debrief{Controls, "Debrief"};
  TLabel Events{Controls, "Events"};
  // CImage and SkinImage have no parent. The arrangement names both in its side column and in its
  // images list.
  TImage CImage{Controls, "CImage"};
  TImage SkinImage{Controls, "SkinImage"};
  // Neither StatusBar nor TimeOutTimer is named in MainWindowArrangement.
  TStatusBar StatusBar{Controls, "StatusBar"};
  TTimer TimeOutTimer{Controls, "TimeOutTimer"};

  // File dialogs.
  TOpenDialog SetMainPath{Controls, "SetMainPath"};
  // Four of the seven open dialogs. SetImport, OpenPilotPhoto and SetFBDaemonPath are declared in
  // later sections. Dialogs take only the registry and a name.
  TOpenDialog SetCampPath{Controls, "SetCampPath"};
  TOpenDialog Set3rdPartyPath{Controls, "Set3rdPartyPath"};
  TOpenDialog SetGamePath{Controls, "SetGamePath"};

  // Settings kept in tavrek.ini.
  TComboBox FlightBox{Controls, "FlightBox"};
  // Every box from FlightBox through BriefSoundBox has no parent and no label member.
  // MainWindowArrangement hosts each one by name on a panel, or for DefaultNation in the side
  // column, and supplies its caption.
  TComboBox DeSchwarm{Controls, "DeSchwarm"};
  TComboBox RuSchwarm{Controls, "RuSchwarm"};
  TComboBox BASchwarm{Controls, "BASchwarm"};
  TComboBox SquadronDensity{Controls, "SquadronDensity"};
  TComboBox ColumnDensity{Controls, "ColumnDensity"};
  TComboBox SObjectD{Controls, "SObjectD"};
  TComboBox GenSkillBox{Controls, "GenSkillBox"};
  TComboBox ActionRadius{Controls, "ActionRadius"};
  // FBDActiveBox, the three SC boxes, StaticPlaneCountBox and VoteLevelBox are kept with the
  // tavrek.ini settings but are hosted on FBDPanel, beside the tavrekfbd.ini boxes.
  TComboBox FBDActiveBox{Controls, "FBDActiveBox"};
  TComboBox SCUseBox{Controls, "SCUseBox"};
  TComboBox SCPlaneLimitBox{Controls, "SCPlaneLimitBox"};
  TComboBox SCTimeLimitBox{Controls, "SCTimeLimitBox"};
  // The rate-of-fire, ship skill, bridge, time and balance boxes are hosted on DensityPanel, with
  // the flight and density boxes above.
  TComboBox RoFBox{Controls, "RoFBox"};
  TComboBox DDRoFBox{Controls, "DDRoFBox"};
  TComboBox DeShipSkillBox{Controls, "DeShipSkillBox"};
  TComboBox RuShipSkillBox{Controls, "RuShipSkillBox"};
  TComboBox BridgeRepairTimeBox{Controls, "BridgeRepairTimeBox"};
  TComboBox TimeSettingsBox{Controls, "TimeSettingsBox"};
  TComboBox BalanceBox{Controls, "BalanceBox"};
  TComboBox StaticPlaneCountBox{Controls, "StaticPlaneCountBox"};
  TComboBox VoteLevelBox{Controls, "VoteLevelBox"};
  // DayNightBox is kept with tavrek.ini but is hosted on TargetBox, among the custom mission's
  // quick preferences.
  TComboBox DayNightBox{Controls, "DayNightBox"};
  // The one setting box placed in the side column, under the caption the arrangement gives it.
  TComboBox DefaultNation{Controls, "DefaultNation"};
  // ServerInfo and BornPlaceTrackBar are this group's only controls that are not combo boxes; both
  // are hosted on FBDPanel.
  TEdit ServerInfo{Controls, "ServerInfo"};
  TTrackBar BornPlaceTrackBar{Controls, "BornPlaceTrackBar"};

  // Dogfight-server settings kept in tavrekfbd.ini.
  TComboBox FBDTimeBox{Controls, "FBDTimeBox"};
  // All four are hosted on FBDPanel. That panel declares no children of its own, so its twelve
  // boxes all come from the arrangement.
  TComboBox Escape{Controls, "Escape"};
  TComboBox NumObjBox{Controls, "NumObjBox"};
  TComboBox FBMultiplier{Controls, "FBMultiplier"};

  // Campaign preferences kept in campaign.tavrek.
  TComboBox STimeBox{Controls, "STimeBox"};
  // Like STimeBox, these are hosted on TargetBox through the arrangement. SelectTarget and LinkBox
  // are TargetBox's only declared children.
  TComboBox ETimeBox{Controls, "ETimeBox"};
  TComboBox BWeatherBox{Controls, "BWeatherBox"};
  TComboBox WWeatherBox{Controls, "WWeatherBox"};
  TComboBox HCloudBox{Controls, "HCloudBox"};
  TComboBox InterceptBox{Controls, "InterceptBox"};
  TComboBox FuelBox{Controls, "FuelBox"};
  TComboBox BriefSoundBox{Controls, "BriefSoundBox"};
  // The ground war editor (GroundPanel) holds the troop cap, the supply and oil bonuses and
  // the campaign date.
  TPanel GroundPanel{Controls, "GroundPanel", nullptr, "Ground War Editor"};
  // Panel children come in label-then-box pairs, and the label carries the caption the box is
  // built without.
  TLabel TroopBoxLabel{Controls, "TroopBoxLabel", &GroundPanel, "Maximum Troop Number"};
  TComboBox TroopBox{Controls, "TroopBox", &GroundPanel};
  TLabel DeSupplyBoxLabel{Controls, "DeSupplyBoxLabel", &GroundPanel, "Axis Supply Bonus"};
  TComboBox DeSupplyBox{Controls, "DeSupplyBox", &GroundPanel};
  TLabel RuSupplyBoxLabel{Controls, "RuSupplyBoxLabel", &GroundPanel, "Allied Supply Bonus"};
  TComboBox RuSupplyBox{Controls, "RuSupplyBox", &GroundPanel};
  TLabel DeOilBoxLabel{Controls, "DeOilBoxLabel", &GroundPanel, "Axis Oil Bonus"};
  TComboBox DeOilBox{Controls, "DeOilBox", &GroundPanel};
  TLabel RuOilBoxLabel{Controls, "RuOilBoxLabel", &GroundPanel, "Allied Oil Bonus"};
  TComboBox RuOilBox{Controls, "RuOilBox", &GroundPanel};
  // One label covers the three date boxes, DayBox, MonthBox and YearBox.
  TLabel DayBoxLabel{Controls, "DayBoxLabel", &GroundPanel, "Campaign Date"};
  TComboBox DayBox{Controls, "DayBox", &GroundPanel};
  TComboBox MonthBox{Controls, "MonthBox", &GroundPanel};
  TComboBox YearBox{Controls, "YearBox", &GroundPanel};

  // Aircraft class editor: the panel with its boxes, each under its label.
  TPanel AircraftPanel{Controls, "AircraftPanel"};
  TLabel PlaneTypeBoxLabel{Controls, "PlaneTypeBoxLabel", &AircraftPanel, "Aircraft Type"};
  TComboBox PlaneTypeBox{Controls, "PlaneTypeBox", &AircraftPanel};
  TLabel UpTypeBoxLabel{Controls, "UpTypeBoxLabel", &AircraftPanel, "Upgrade Type"};
  TComboBox UpTypeBox{Controls, "UpTypeBox", &AircraftPanel};
  TLabel DownTypeBoxLabel{Controls, "DownTypeBoxLabel", &AircraftPanel, "Downgrade Type"};
  TComboBox DownTypeBox{Controls, "DownTypeBox", &AircraftPanel};
  TLabel PFamilyBoxLabel{Controls, "PFamilyBoxLabel", &AircraftPanel, "Category"};
  TComboBox PFamilyBox{Controls, "PFamilyBox", &AircraftPanel};
  TLabel FlyableBoxLabel{Controls, "FlyableBoxLabel", &AircraftPanel, "Flyable by Player(s)"};
  TComboBox FlyableBox{Controls, "FlyableBox", &AircraftPanel};
  // PSYearBox and PSMonthBox share this label, as PEYearBox and PEMonthBox share the next one.
  TLabel PSYearBoxLabel{Controls, "PSYearBoxLabel", &AircraftPanel, "Start Year/Month"};
  TComboBox PSYearBox{Controls, "PSYearBox", &AircraftPanel};
  TComboBox PSMonthBox{Controls, "PSMonthBox", &AircraftPanel};
  TLabel PEYearBoxLabel{Controls, "PEYearBoxLabel", &AircraftPanel, "End Year/Month"};
  TComboBox PEYearBox{Controls, "PEYearBox", &AircraftPanel};
  TComboBox PEMonthBox{Controls, "PEMonthBox", &AircraftPanel};
  TLabel ClassTransitBoxLabel{Controls, "ClassTransitBoxLabel", &AircraftPanel, "Transit Altitude"};
  TComboBox ClassTransitBox{Controls, "ClassTransitBox", &AircraftPanel};
  TLabel TSpeedBoxLabel{Controls, "TSpeedBoxLabel", &AircraftPanel, "Cruise Speed"};
  TComboBox TSpeedBox{Controls, "TSpeedBox", &AircraftPanel};
  TLabel IngressSpdBoxLabel{Controls, "IngressSpdBoxLabel", &AircraftPanel, "Ingress Speed"};
  TComboBox IngressSpdBox{Controls, "IngressSpdBox", &AircraftPanel};
  TLabel RangeBoxLabel{Controls, "RangeBoxLabel", &AircraftPanel, "Range"};
  TComboBox RangeBox{Controls, "RangeBox", &AircraftPanel};
  TLabel DPBoxLabel{Controls, "DPBoxLabel", &AircraftPanel, "Default Payload"};
  // The six payload boxes from DPBox to ASBox each have their own label.
  TComboBox DPBox{Controls, "DPBox", &AircraftPanel};
  TLabel GABoxLabel{Controls, "GABoxLabel", &AircraftPanel, "Ground Attack Payload"};
  TComboBox GABox{Controls, "GABox", &AircraftPanel};
  TLabel LBBoxLabel{Controls, "LBBoxLabel", &AircraftPanel, "Level Attack Payload"};
  TComboBox LBBox{Controls, "LBBox", &AircraftPanel};
  TLabel AABoxLabel{Controls, "AABoxLabel", &AircraftPanel, "Interception Payload"};
  TComboBox AABox{Controls, "AABox", &AircraftPanel};
  TLabel DTBoxLabel{Controls, "DTBoxLabel", &AircraftPanel, "Long Range (Fighter) Payload"};
  TComboBox DTBox{Controls, "DTBox", &AircraftPanel};
  TLabel ASBoxLabel{Controls, "ASBoxLabel", &AircraftPanel, "Anti-Shipping Payload"};
  TComboBox ASBox{Controls, "ASBox", &AircraftPanel};

  // Waypoint settings (WayPanel): the defaults for every squadron on the left, the player
  // squadron's own boxes on the right.
  TMenuItem WaypointEditor{Controls, "WaypointEditor", &EditMenu, "&Waypoint Settings"};
  // A tool-bar button; the arrangement places it by name.
  TButton WayButton{Controls, "WayButton", nullptr, "Waypoint Settings"};
  TPanel WayPanel{Controls, "WayPanel"};
  TLabel WayTitleLabel{Controls, "WayTitleLabel", &WayPanel,
                       "Player Squadron Altitude and Offset Distance Settings"};
  // DefaultSettingsGroup is a panel inside WayPanel. Its five label and box pairs are its
  // children, while the player squadron's boxes after them take &WayPanel directly.
  TPanel DefaultSettingsGroup{Controls, "DefaultSettingsGroup", &WayPanel, "Default Settings"};
  TLabel GAltitudeBoxLabel{Controls, "GAltitudeBoxLabel", &DefaultSettingsGroup,
                           "German/Axis Transit Altitude"};
  TComboBox GAltitudeBox{Controls, "GAltitudeBox", &DefaultSettingsGroup};
  TLabel RAltitudeBoxLabel{Controls, "RAltitudeBoxLabel", &DefaultSettingsGroup,
                           "Russian/Allied Transit Altitude"};
  TComboBox RAltitudeBox{Controls, "RAltitudeBox", &DefaultSettingsGroup};
  TLabel TOCircleLabel{Controls, "TOCircleLabel", &DefaultSettingsGroup, "Circling Take Off Path"};
  TComboBox TOCircle{Controls, "TOCircle", &DefaultSettingsGroup};
  TLabel IECoordinatesLabel{Controls, "IECoordinatesLabel", &DefaultSettingsGroup,
                            "Ingress/Egress Coordinates"};
  TComboBox IECoordinates{Controls, "IECoordinates", &DefaultSettingsGroup};
  TLabel RadioBoxLabel{Controls, "RadioBoxLabel", &DefaultSettingsGroup, "Radio Settings"};
  TComboBox RadioBox{Controls, "RadioBox", &DefaultSettingsGroup};
  // From here to the end of the section, each control's parent is WayPanel, not
  // DefaultSettingsGroup.
  TLabel TgtIngressAltBoxLabel{Controls, "TgtIngressAltBoxLabel", &WayPanel,
                               "Target Ingress Altitude"};
  TComboBox TgtIngressAltBox{Controls, "TgtIngressAltBox", &WayPanel};
  TLabel IPAltBoxLabel{Controls, "IPAltBoxLabel", &WayPanel, "Initial Point Altitude"};
  TComboBox IPAltBox{Controls, "IPAltBox", &WayPanel};
  TLabel TgtEgressAltBoxLabel{Controls, "TgtEgressAltBoxLabel", &WayPanel,
                              "Target Egress Altitude"};
  TComboBox TgtEgressAltBox{Controls, "TgtEgressAltBox", &WayPanel};
  TLabel TgtAltBoxLabel{Controls, "TgtAltBoxLabel", &WayPanel, "Target Altitude"};
  TComboBox TgtAltBox{Controls, "TgtAltBox", &WayPanel};
  TLabel IPOffsetBoxLabel{Controls, "IPOffsetBoxLabel", &WayPanel, "Initial Point Offset Distance"};
  TComboBox IPOffsetBox{Controls, "IPOffsetBox", &WayPanel};
  TLabel TgtIngressOffsetBoxLabel{Controls, "TgtIngressOffsetBoxLabel", &WayPanel,
                                  "Target Ingress Offset Distance"};
  TComboBox TgtIngressOffsetBox{Controls, "TgtIngressOffsetBox", &WayPanel};
  TLabel TakeOffStepAltBoxLabel{Controls, "TakeOffStepAltBoxLabel", &WayPanel,
                                "Take Off Step Altitude"};
  TComboBox TakeOffStepAltBox{Controls, "TakeOffStepAltBox", &WayPanel};
  // CruiseBox and IngressBox belong to WayPanel. TSpeedBox and IngressSpdBox on AircraftPanel are
  // a separate pair with similar captions.
  TLabel CruiseBoxLabel{Controls, "CruiseBoxLabel", &WayPanel, "Cruise Speed"};
  TComboBox CruiseBox{Controls, "CruiseBox", &WayPanel};
  TLabel TransitAltBoxLabel{Controls, "TransitAltBoxLabel", &WayPanel,
                            "Player Squad Transit Altitude"};
  TComboBox TransitAltBox{Controls, "TransitAltBox", &WayPanel};
  TLabel IngressBoxLabel{Controls, "IngressBoxLabel", &WayPanel, "Ingress Speed"};
  TComboBox IngressBox{Controls, "IngressBox", &WayPanel};

  // Custom mission selection (MissionPanel): the preference and, in the quick preferences,
  // the destination and the enemy squadron to meet.
  TMenuItem CustomMission{Controls, "CustomMission", &EditMenu, "Custom &Mission Settings"};
  TButton MSelectButton{Controls, "MSelectButton", nullptr, "Custom Mission"};
  TPanel MissionPanel{Controls, "MissionPanel"};
  // MissionRadio is the only radio group in the struct.
  TRadioGroup MissionRadio{Controls, "MissionRadio", &MissionPanel, "Custom Mission Preference"};
  // TargetBox is a panel nested in MissionPanel. It holds SelectTarget and LinkBox here and gets
  // nine more boxes from the arrangement's hosted list.
  TPanel TargetBox{Controls, "TargetBox", &MissionPanel, "Quick Preferences"};
  TLabel SelectTargetLabel{Controls, "SelectTargetLabel", &TargetBox, "Destination"};
  TComboBox SelectTarget{Controls, "SelectTarget", &TargetBox};
  TLabel LinkBoxLabel{Controls, "LinkBoxLabel", &TargetBox, "Set Enemy"};
  TComboBox LinkBox{Controls, "LinkBox", &TargetBox};

  // Campaign set-up: the new-campaign screen, the wizard, backups, export and import.
  TButton NewCampaign{Controls, "NewCampaign", nullptr, "New Campaign"};
  // GenerateCampaign and WizardMenu join GMMenu under RunMenu; IL2Game is added to RunMenu further
  // down.
  TMenuItem GenerateCampaign{Controls, "GenerateCampaign", &RunMenu, "Generate &Campaign"};
  TMenuItem WizardMenu{Controls, "WizardMenu", &RunMenu, "Set Up Wizard"};
  // NewCampBox and CampStartButton have no parent. The arrangement's side column places them, and
  // the constructor starts both hidden.
  TComboBox NewCampBox{Controls, "NewCampBox"};
  TButton CampStartButton{Controls, "CampStartButton", nullptr, "Start"};
  // Five Files items for backup, restore, export and import, all children of FilesMenu.
  TMenuItem BackupCampaignOption{Controls, "BackupCampaignOption", &FilesMenu, "&Backup Campaign"};
  TMenuItem RestoreCampaign{Controls, "RestoreCampaign", &FilesMenu, "&Restore From Backup"};
  TMenuItem RestoreFromLastMission{Controls, "RestoreFromLastMission", &FilesMenu,
                                   "Restore From &Last Mission"};
  TMenuItem ExportCampaign{Controls, "ExportCampaign", &FilesMenu, "&Export On-Line Campaign"};
  TMenuItem ImportCampaign{Controls, "ImportCampaign", &FilesMenu, "&Import On-Line Campaign"};
  TOpenDialog SetImport{Controls, "SetImport"};

  // Squadron editor (QEPanel): the squadron chosen, its identity, aircraft, base, strength and
  // flags, its side's insignia, its paint and markings, and its pilots.
  TMenuItem QuickEdit{Controls, "QuickEdit", &EditMenu, "Squadron &Editor"};
  TButton QEButton{Controls, "QEButton", nullptr, "Squadron Editor"};
  // QEPanel has a null parent, so it is top-level; the constructor starts it hidden.
  TPanel QEPanel{Controls, "QEPanel", nullptr, "Squadron Editor"};
  TLabel UnitLabel{Controls, "UnitLabel", &QEPanel};
  // SquadBox picks which unit the rest of QEPanel's boxes show, per its label's caption.
  TLabel SquadBoxLabel{Controls, "SquadBoxLabel", &QEPanel, "Unit to Edit"};
  TComboBox SquadBox{Controls, "SquadBox", &QEPanel};
  TLabel SquadIDBoxLabel{Controls, "SquadIDBoxLabel", &QEPanel, "Unit ID"};
  TComboBox SquadIDBox{Controls, "SquadIDBox", &QEPanel};
  TLabel SquadNoBoxLabel{Controls, "SquadNoBoxLabel", &QEPanel, "Squadron"};
  TComboBox SquadNoBox{Controls, "SquadNoBox", &QEPanel};
  TLabel PlaneBoxLabel{Controls, "PlaneBoxLabel", &QEPanel, "Aircraft"};
  TComboBox PlaneBox{Controls, "PlaneBox", &QEPanel};
  TComboBox SClassBox{Controls, "SClassBox", &QEPanel};  // hidden: the class of each aircraft
  TLabel APlaneLabel{Controls, "APlaneLabel", &QEPanel};
  TLabel SkillBoxLabel{Controls, "SkillBoxLabel", &QEPanel, "Skill"};
  TComboBox SkillBox{Controls, "SkillBox", &QEPanel};
  TLabel AirfieldBoxLabel{Controls, "AirfieldBoxLabel", &QEPanel, "Airfield/Carrier"};
  TComboBox AirfieldBox{Controls, "AirfieldBox", &QEPanel};
  TLabel DistanceEditLabel{Controls, "DistanceEditLabel", &QEPanel, "To Front"};
  TEdit DistanceEdit{Controls, "DistanceEdit", &QEPanel};
  // MaxBox and MinBox share this one label.
  TLabel MaxBoxLabel{Controls, "MaxBoxLabel", &QEPanel, "Max/Min Planes"};
  TComboBox MaxBox{Controls, "MaxBox", &QEPanel};
  TComboBox MinBox{Controls, "MinBox", &QEPanel};
  TLabel FSizeBoxLabel{Controls, "FSizeBoxLabel", &QEPanel, "Flight Size"};
  TComboBox FSizeBox{Controls, "FSizeBox", &QEPanel};
  TLabel SetRadioBoxLabel{Controls, "SetRadioBoxLabel", &QEPanel, "Radio"};
  TComboBox SetRadioBox{Controls, "SetRadioBox", &QEPanel};
  // ActiveBox and AIBox are the only check boxes in the struct.
  TCheckBox ActiveBox{Controls, "ActiveBox", &QEPanel, "Active"};
  TCheckBox AIBox{Controls, "AIBox", &QEPanel, "AI Only"};
  TButton SqRemove{Controls, "SqRemove", &QEPanel, "Remove Squadron"};
  // Fourteen insignia pictures, all children of QEPanel. Each member name, Iticon and plicon
  // included, is also its registry name.
  TImage RedStar{Controls, "RedStar", &QEPanel};
  TImage IronCross{Controls, "IronCross", &QEPanel};
  TImage FiIcon{Controls, "FiIcon", &QEPanel};
  TImage RoIcon{Controls, "RoIcon", &QEPanel};
  TImage SkIcon{Controls, "SkIcon", &QEPanel};
  TImage HuIcon{Controls, "HuIcon", &QEPanel};
  TImage Iticon{Controls, "Iticon", &QEPanel};
  TImage JaIcon{Controls, "JaIcon", &QEPanel};
  TImage USAAFIcon{Controls, "USAAFIcon", &QEPanel};
  TImage RAFIcon{Controls, "RAFIcon", &QEPanel};
  TImage RAAFIcon{Controls, "RAAFIcon", &QEPanel};
  TImage DuIcon{Controls, "DuIcon", &QEPanel};
  TImage FRIcon{Controls, "FRIcon", &QEPanel};
  TImage plicon{Controls, "plicon", &QEPanel};
  TLabel SkinLabel{Controls, "SkinLabel", &QEPanel, "Paint Scheme"};
  TComboBox SkinBox{Controls, "SkinBox", &QEPanel};
  TLabel MarkingsLabel{Controls, "MarkingsLabel", &QEPanel, "Markings On?"};
  TComboBox SqMark{Controls, "SqMark", &QEPanel};
  TLabel UniformLabel{Controls, "UniformLabel", &QEPanel, "Same Paint for Every Squadron of Type"};
  TButton UniformButton{Controls, "UniformButton", &QEPanel, "Apply to All"};
  // PilotGroupBox is a panel nested in QEPanel, and the three roster lists are its children.
  TPanel PilotGroupBox{Controls, "PilotGroupBox", &QEPanel, "Pilots"};
  TLabel PInfo{Controls, "PInfo", &PilotGroupBox, "Pilot Information"};
  // The constructor makes KillListBox and GrKillListBox columns of this list, but all three are
  // still registered as separate controls.
  TListBox PilotListBox{Controls, "PilotListBox", &PilotGroupBox};
  TListBox KillListBox{Controls, "KillListBox", &PilotGroupBox};
  TListBox GrKillListBox{Controls, "GrKillListBox", &PilotGroupBox};

  // Pilot editor (PilotPanel): one pilot's name, rank, counts, birth, portrait, skin, markings
  // and nose art.
  TPanel PilotPanel{Controls, "PilotPanel", nullptr, "Pilot Editor"};
  TLabel PilotNameLabel{Controls, "PilotNameLabel", &PilotPanel};
  TLabel NameEditLabel{Controls, "NameEditLabel", &PilotPanel, "Pilot Name"};
  TEdit NameEdit{Controls, "NameEdit", &PilotPanel};
  TLabel RankBoxLabel{Controls, "RankBoxLabel", &PilotPanel, "Rank"};
  TComboBox RankBox{Controls, "RankBox", &PilotPanel};
  TLabel MFBoxLabel{Controls, "MFBoxLabel", &PilotPanel, "Missions"};
  TComboBox MFBox{Controls, "MFBox", &PilotPanel};
  TLabel KillBoxLabel{Controls, "KillBoxLabel", &PilotPanel, "Kills"};
  TComboBox KillBox{Controls, "KillBox", &PilotPanel};
  TLabel GrKillBoxLabel{Controls, "GrKillBoxLabel", &PilotPanel, "Ground Kills"};
  TComboBox GrKillBox{Controls, "GrKillBox", &PilotPanel};
  TLabel CityEditLabel{Controls, "CityEditLabel", &PilotPanel, "Place of Birth"};
  TEdit CityEdit{Controls, "CityEdit", &PilotPanel};
  TLabel BirthEditLabel{Controls, "BirthEditLabel", &PilotPanel, "Year of Birth"};
  TEdit BirthEdit{Controls, "BirthEdit", &PilotPanel};
  // PilotPhoto, PaintImage and NoseArtImage are the three pictures of this panel named in the
  // arrangement's images list.
  TImage PilotPhoto{Controls, "PilotPhoto", &PilotPanel};
  TLabel PhotoLabel{Controls, "PhotoLabel", &PilotPanel};
  // LPicButton and RPicButton have only arrows as captions.
  TButton LPicButton{Controls, "LPicButton", &PilotPanel, "<-"};
  TButton RPicButton{Controls, "RPicButton", &PilotPanel, "->"};
  TImage PaintImage{Controls, "PaintImage", &PilotPanel};
  TLabel PaintLabel{Controls, "PaintLabel", &PilotPanel, "Personal Paint Scheme"};
  TComboBox PaintBox{Controls, "PaintBox", &PilotPanel};
  TLabel PMarkLabel{Controls, "PMarkLabel", &PilotPanel, "Markings On?"};
  TComboBox MarkBox{Controls, "MarkBox", &PilotPanel};
  TImage NoseArtImage{Controls, "NoseArtImage", &PilotPanel};
  TLabel NoseArtLabel{Controls, "NoseArtLabel", &PilotPanel, "Nose Art"};
  TComboBox NoseArtBox{Controls, "NoseArtBox", &PilotPanel};
  // Besides the two arrow buttons, this is the pilot editor's only button.
  TButton PilotCloseButton{Controls, "PilotCloseButton", &PilotPanel, "Close/Save"};
  // A file dialog with no parent, like the other dialogs.
  TOpenDialog OpenPilotPhoto{Controls, "OpenPilotPhoto"};

  // Ground war editor: the rest of GroundPanel (front, zones, key places, owners).
  TMenuItem ColumnEditor{Controls, "ColumnEditor", &EditMenu, "&Ground War Editor"};
  TButton GroundButton{Controls, "GroundButton", nullptr, "Ground War"};
  // These take &GroundPanel, which is declared in the campaign-preferences section above and so is
  // built before them.
  TLabel SelectFrontLabel{Controls, "SelectFrontLabel", &GroundPanel, "Location of Front"};
  TComboBox SelectFront{Controls, "SelectFront", &GroundPanel};
  TLabel DeZoneLabel{Controls, "DeZoneLabel", &GroundPanel, "Axis Zone"};
  TComboBox DeZone{Controls, "DeZone", &GroundPanel};
  TLabel RuZoneLabel{Controls, "RuZoneLabel", &GroundPanel, "Allied Zone"};
  TComboBox RuZone{Controls, "RuZone", &GroundPanel};
  TLabel DeCampEndBoxLabel{Controls, "DeCampEndBoxLabel", &GroundPanel, "Key Axis Location"};
  TComboBox DeCampEndBox{Controls, "DeCampEndBox", &GroundPanel};
  TLabel RuCampEndBoxLabel{Controls, "RuCampEndBoxLabel", &GroundPanel, "Key Allied Location"};
  TComboBox RuCampEndBox{Controls, "RuCampEndBox", &GroundPanel};
  TLabel LocationBoxLabel{Controls, "LocationBoxLabel", &GroundPanel, "Location"};
  TComboBox LocationBox{Controls, "LocationBox", &GroundPanel};
  TLabel LNationBoxLabel{Controls, "LNationBoxLabel", &GroundPanel, "Allegiance"};
  TComboBox LNationBox{Controls, "LNationBox", &GroundPanel};

  // Ground objects editor (ObjectPanel): the columns and the stored static objects.
  TMenuItem GroundObjectSettings{Controls, "GroundObjectSettings", &EditMenu,
                                 "Ground &Object Settings"};
  TButton ColumnButton{Controls, "ColumnButton", nullptr, "Ground Objects"};
  TPanel ObjectPanel{Controls, "ObjectPanel", nullptr, "Ground Objects Editor"};
  TLabel GUBoxLabel{Controls, "GUBoxLabel", &ObjectPanel, "Column"};
  TComboBox GUBox{Controls, "GUBox", &ObjectPanel};
  TLabel GULocationBoxLabel{Controls, "GULocationBoxLabel", &ObjectPanel, "Location"};
  TComboBox GULocationBox{Controls, "GULocationBox", &ObjectPanel};
  // GUNation, GUActiveBox, ColumnNameEdit, SObNationEdit and SLocationEdit are edit fields; every
  // other box on ObjectPanel is a combo box.
  TLabel GUNationLabel{Controls, "GUNationLabel", &ObjectPanel, "Allegiance"};
  TEdit GUNation{Controls, "GUNation", &ObjectPanel};
  TLabel GUNameBoxLabel{Controls, "GUNameBoxLabel", &ObjectPanel, "Change Unit...?"};
  TComboBox GUNameBox{Controls, "GUNameBox", &ObjectPanel};
  TLabel GUActiveBoxLabel{Controls, "GUActiveBoxLabel", &ObjectPanel, "Operational?"};
  TEdit GUActiveBox{Controls, "GUActiveBox", &ObjectPanel};
  TLabel ColumnNameEditLabel{Controls, "ColumnNameEditLabel", &ObjectPanel, "Column Name"};
  TEdit ColumnNameEdit{Controls, "ColumnNameEdit", &ObjectPanel};
  TLabel SObBoxLabel{Controls, "SObBoxLabel", &ObjectPanel, "Stationary Object"};
  TComboBox SObBox{Controls, "SObBox", &ObjectPanel};
  TLabel SObNationEditLabel{Controls, "SObNationEditLabel", &ObjectPanel, "Allegiance"};
  TEdit SObNationEdit{Controls, "SObNationEdit", &ObjectPanel};
  TLabel SLocationEditLabel{Controls, "SLocationEditLabel", &ObjectPanel, "Location"};
  TEdit SLocationEdit{Controls, "SLocationEdit", &ObjectPanel};
  TLabel SActiveBoxLabel{Controls, "SActiveBoxLabel", &ObjectPanel, "Active?"};
  TComboBox SActiveBox{Controls, "SActiveBox", &ObjectPanel};

  // Game edition, folders and starting the game: the menu items, the tool button, the version
  // chooser.
  TMenuItem SelectIL2{Controls, "SelectIL2", &FilesMenu, "&Game Program Location"};
  TMenuItem TavrekSelect{Controls, "TavrekSelect", &FilesMenu, "&Tavrek Program Location"};
  TMenuItem SetGameVersion{Controls, "SetGameVersion", &FilesMenu, "Set Game &Version"};
  TMenuItem IL2Game{Controls, "IL2Game", &RunMenu, "Run &Game"};
  TMenuItem VersionInfo{Controls, "VersionInfo", &AboutMenu, "&Version"};
  // GameButton is a tool-bar button; VersionBox goes to the side column under the caption the
  // arrangement gives it.
  TButton GameButton{Controls, "GameButton", nullptr, "Run Game"};
  TComboBox VersionBox{Controls, "VersionBox"};

  // Option panels and the dogfight-server link: the general-settings panel with the supply
  // rates, the dogfight-server settings panel, the custom mission panel's save buttons, the
  // About and Exit items and the timer that retries a dogfight mission held back.
  TMenuItem SetDensity{Controls, "SetDensity", &EditMenu, "General Campaign &Settings"};
  TButton DensityButton{Controls, "DensityButton", nullptr, "General Settings"};
  // DensityPanel's only declared children are the two supply pairs below; its other sixteen boxes
  // come from the arrangement's hosted list.
  TPanel DensityPanel{Controls, "DensityPanel", nullptr, "General Campaign Settings"};
  TLabel RUSupplyComboBoxLabel{Controls, "RUSupplyComboBoxLabel", &DensityPanel,
                               "Allied Aircraft Supply"};
  TComboBox RUSupplyComboBox{Controls, "RUSupplyComboBox", &DensityPanel};
  TLabel DESupplyComboBoxLabel{Controls, "DESupplyComboBoxLabel", &DensityPanel,
                               "Axis Aircraft Supply"};
  TComboBox DESupplyComboBox{Controls, "DESupplyComboBox", &DensityPanel};
  // Both items go under ModeMenu.
  TMenuItem FBDaemonSettings{Controls, "FBDaemonSettings", &ModeMenu, "Dogfight Server Settings"};
  TMenuItem FBDaemon{Controls, "FBDaemon", &ModeMenu, "FBDaemon Program Location"};
  TOpenDialog SetFBDaemonPath{Controls, "SetFBDaemonPath"};
  // FBDPanel is built with a caption but no declared children.
  TPanel FBDPanel{Controls, "FBDPanel", nullptr, "Dogfight Server Settings"};
  // Both buttons are children of MissionPanel, which is declared well above them.
  TButton SaveCustomButton{Controls, "SaveCustomButton", &MissionPanel, "Save"};
  TButton CMSaveButton{Controls, "CMSaveButton", &MissionPanel, "Save/Close"};
  // ExitMain, like the other late items, reaches FilesMenu through its address.
  TMenuItem ExitMain{Controls, "ExitMain", &FilesMenu, "E&xit"};
  TMenuItem Info{Controls, "Info", &AboutMenu, "&Author"};
  // Website1 and OnlineDocumentation join VersionInfo and Info under AboutMenu.
  TMenuItem Website1{Controls, "Website1", &AboutMenu, "Visit &Website"};
  TMenuItem OnlineDocumentation{Controls, "OnlineDocumentation", &AboutMenu, "&On-line Help"};
  // Members are destroyed in reverse order. This timer, the last member, goes first, and the
  // registry goes last, after every control that registered with it.
  TTimer FBDWaitTimer{Controls, "FBDWaitTimer"};
};
