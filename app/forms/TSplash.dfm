object Splash: TSplash
  Left = 383
  Top = 137
  Align = alCustom
  BorderIcons = []
  BorderStyle = bsSingle
  Caption = 'Pelodix'
  ClientHeight = 332
  ClientWidth = 463
  Color = 12970227
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poDesktopCenter
  Scaled = False
  Visible = True
  PixelsPerInch = 96
  TextHeight = 13
  object Panel9: TPanel
    Left = 5
    Top = 5
    Width = 453
    Height = 322
    Align = alClient
    Color = 12970227
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    TabOrder = 2
    object Label2: TLabel
      Left = 1
      Top = 128
      Width = 451
      Height = 48
      Align = alCustom
      Alignment = taCenter
      AutoSize = False
      Caption = 'Label2'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clRed
      Font.Height = -24
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      Layout = tlCenter
      Visible = False
    end
    object Label1: TLabel
      Left = 1
      Top = 168
      Width = 451
      Height = 32
      Align = alCustom
      Alignment = taCenter
      AutoSize = False
      Caption = 'label1'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      Layout = tlCenter
      Visible = False
    end
    object Label4: TLabel
      Left = 1
      Top = 108
      Width = 451
      Height = 20
      Align = alCustom
      Alignment = taCenter
      AutoSize = False
      Caption = 'Label4'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      Visible = False
    end
    object Label5: TLabel
      Left = 1
      Top = 208
      Width = 451
      Height = 33
      Align = alBottom
      Alignment = taCenter
      AutoSize = False
      Caption = 'Label5'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clBlue
      Font.Height = -19
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      Visible = False
    end
    object Panel1: TPanel
      Left = 1
      Top = 1
      Width = 451
      Height = 50
      Align = alTop
      Color = clWhite
      TabOrder = 0
      object Image1: TImage
        Left = 0
        Top = 0
        Width = 129
        Height = 48
        Picture.Data = @':/app/res/logo.bmp'
      end
      object Label3: TLabel
        Left = 291
        Top = 1
        Width = 159
        Height = 48
        Align = alRight
        Alignment = taCenter
        Caption = 'Version de la BDD     '
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -16
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        Layout = tlCenter
      end
    end
    object Panel3: TPanel
      Left = 1
      Top = 51
      Width = 451
      Height = 5
      Align = alTop
      Color = clBackground
      TabOrder = 1
    end
    object Panel2: TPanel
      Left = 1
      Top = 276
      Width = 451
      Height = 45
      Align = alBottom
      Color = 12970227
      TabOrder = 2
      DesignSize = (
        451
        45)
      object GoodBtn1: TGoodBtn
        Left = 325
        Top = 10
        Width = 92
        Height = 25
        Anchors = []
        Caption = 'Fermer'
        TabOrder = 1
        OnClick = GoodBtn1Click
        Color = 12970227
        ColorFrameFocus = clBtnShadow
        Glyph.Data = @':/app/res/button.bmp'
        Margin = 0
        NumGlyphs = 2
        Spacing = -64
      end
      object GoodBtn3: TGoodBtn
        Left = 36
        Top = 10
        Width = 92
        Height = 25
        Anchors = []
        Cancel = True
        Caption = 'Ouvrir  Base'
        ModalResult = 2
        TabOrder = 0
        OnClick = GoodBtn3Click
        Color = 12970227
        ColorFrameFocus = clWhite
        Glyph.Data = @':/app/res/button.bmp'
        Margin = 0
        NumGlyphs = 2
        Spacing = -75
      end
    end
    object Panel4: TPanel
      Left = 1
      Top = 271
      Width = 451
      Height = 5
      Align = alBottom
      Color = clBackground
      TabOrder = 3
    end
    object Panel5: TPanel
      Left = 1
      Top = 241
      Width = 451
      Height = 30
      Align = alBottom
      Color = 12970227
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 4
      object Label10: TLabel
        Left = 1
        Top = 17
        Width = 449
        Height = 12
        Align = alBottom
        Alignment = taCenter
        Caption = 'Pelodix '#169' 2026 - v'#233'rification des versions de base de donn'#233'es'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -9
        Font.Name = 'Arial'
        Font.Style = []
        Layout = tlCenter
      end
    end
    object Panel11: TPanel
      Left = 1
      Top = 56
      Width = 451
      Height = 49
      Align = alTop
      Color = 12970227
      TabOrder = 5
      object Label6: TLabel
        Left = 8
        Top = 2
        Width = 270
        Height = 16
        Caption = 'Choisissez la base de donn'#233'e '#224'  tester'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -13
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsBold]
      end
      object edPath: TEdit
        Left = 8
        Top = 20
        Width = 385
        Height = 21
        TabOrder = 0
        OnKeyPress = edPathKeyPress
      end
      object btnBrowse: TFlatButton
        Left = 400
        Top = 20
        Width = 41
        Height = 21
        Caption = '...'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -27
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsBold]
        Layout = blGlyphBottom
        Margin = 0
        TabOrder = 1
        OnClick = btnBrowseClick
      end
    end
  end
  object Panel6: TPanel
    Left = 0
    Top = 327
    Width = 463
    Height = 5
    Align = alBottom
    Color = clBackground
    TabOrder = 0
  end
  object Panel7: TPanel
    Left = 0
    Top = 0
    Width = 463
    Height = 5
    Align = alTop
    Color = clBackground
    TabOrder = 1
  end
  object Panel10: TPanel
    Left = 458
    Top = 5
    Width = 5
    Height = 322
    Align = alRight
    Color = clBackground
    TabOrder = 4
  end
  object Panel8: TPanel
    Left = 0
    Top = 5
    Width = 5
    Height = 322
    Align = alLeft
    Color = clBackground
    TabOrder = 3
  end
  object OpenDialog1: TOpenDialog
    DefaultExt = 'fdb'
    Filter = 'base Firebird (*.bdd) (*.fdb) (*.gbd)|*.bdd;*.fdb;*.gdb;*.idb|Tout (*.*)|*.*'
    Options = [ofHideReadOnly, ofNoValidate, ofEnableSizing]
    Title = 'Choisissez la Base de Donn'#233'e '#224' traiter'
    Left = 142
    Top = 248
  end
  object ibd_BASE: TIBDatabase
    Params.Strings = (
      '')
    LoginPrompt = False
    DefaultTransaction = IBT_BASE
    Left = 16
    Top = 248
  end
  object IBQDLL: TIBQuery
    Database = ibd_BASE
    Transaction = IBT_BASE
    SQL.Strings = (
      'Select * from T_VERSION_BASE')
    Left = 104
    Top = 248
    object IBQDLLVER_VERSION: TIBStringField
      FieldName = 'VER_VERSION'
      Origin = '"T_VERSION_BASE"."VER_VERSION"'
      Required = True
      Size = 10
    end
  end
  object IBT_BASE: TIBTransaction
    DefaultDatabase = ibd_BASE
    Left = 56
    Top = 248
  end
end
